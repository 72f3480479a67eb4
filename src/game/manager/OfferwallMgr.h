// The two offerwalls behind the shop's free-ruby buttons. The game grants nothing itself: a wall credits the player on
// the server, and the game asks for the new count when the player comes back.
#pragma once

#include "game/main/Singleton.h"
#include "platform/native/NasStandIn.h"

namespace mirrowen {

class TnkOfferwallBridge;

class OfferwallMgr : public Singleton<OfferwallMgr> {
public:
    static constexpr std::string_view TNK = "tnk";
    static constexpr std::string_view ADPOP = "adpop";
    static constexpr std::string_view TAPJOY = "tapjoy";

    void init();
    void initNas(bool testMode) { nas_.initialize(testMode); }

    // Neither opens before init().
    void showTNK();
    void openNas(std::string_view custno);

    // Asks the server for the ruby count if a wall was opened since the last time.
    void chkUpRuby(bool force = false);
    void setChkUpRuby(bool pending) { chkUpRubyF_ = pending; }

    void makeRuby(int count);
    void showToast(std::string_view text);

private:
    friend Singleton;
    OfferwallMgr() = default;

    TnkOfferwallBridge* tnk_ = nullptr;
    NasStandIn nas_;
    bool chkUpRubyF_ = false;
};

} // namespace mirrowen
