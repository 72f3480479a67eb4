// The game's side of the offerwall extension, in the revision that the shop's first wall is opened through.
#pragma once

#include "game/main/Singleton.h"
#include "game/native/TnkOfferwallCalls.h"

namespace mirrowen {

class TnkOfferwallBridge : public Singleton<TnkOfferwallBridge>, public TnkOfferwallCalls {
public:
    static constexpr int VERSION = 2;

    std::string TestShow();

private:
    friend Singleton;
    TnkOfferwallBridge() : TnkOfferwallCalls("TnkOfferwallBridge") {}
};

} // namespace mirrowen
