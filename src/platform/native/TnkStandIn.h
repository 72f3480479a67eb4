// In place of the native half of TnkOfferwallBridge: a wall that has no offers, and no other ads.
#pragma once

#include "platform/native/NativeContext.h"

namespace mirrowen {

class TnkStandIn : public NativeContext {
public:
    NativeValue call(std::string_view name, const NativeArguments& arguments) override;

private:
    bool showAdList(std::string title);
};

} // namespace mirrowen
