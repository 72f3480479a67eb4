// In place of the native half of both offerwall bridges: a wall that has no offers, and the video that
// TnkOfferwallVideoBridge can play.
#pragma once

#include "platform/native/NativeContext.h"
#include "platform/native/VideoStandIn.h"

namespace mirrowen {

class TnkStandIn : public NativeContext {
public:
    TnkStandIn();

    NativeValue call(std::string_view name, const NativeArguments& arguments) override;

private:
    bool showAdList(std::string title);
    bool showVideo();

    VideoStandIn video_;
};

} // namespace mirrowen
