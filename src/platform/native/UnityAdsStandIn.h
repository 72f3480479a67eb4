// In place of the "unity" video network. Once initialised, it keeps a video loaded by itself.
#pragma once

#include "platform/native/VideoStandIn.h"

#include <string_view>

namespace mirrowen {

class UnityAdsStandIn : public Owner {
public:
    void initialize(std::string_view gameId);
    bool isReady() const { return video_.ready(); }
    void showRewardedVideo() { video_.play(); }

    Signal<> completed;
    Signal<> closed; // also after a video that could not be shown

private:
    VideoStandIn video_;
};

} // namespace mirrowen
