// In place of the "vungle" video network. Once initialised, it keeps a video loaded for its placements by itself.
#pragma once

#include "platform/native/VideoStandIn.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

class VungleStandIn : public Owner {
public:
    void initialize(std::string_view appId, std::vector<std::string> placements);
    bool isAdAvailable(std::string_view placement) const;
    void playAd(std::string_view placement);

    Signal<bool> adFinished; // whether the view was successful

private:
    VideoStandIn video_;
    std::vector<std::string> placements_;
};

} // namespace mirrowen
