// The cross-promotion banner, as the server link calls it.
#pragma once

#include "game/net/Messages.h"

#include <string_view>

namespace mirrowen {

class HouseAdMgrView {
public:
    virtual ~HouseAdMgrView() = default;

    // The links and file names are as the server sent them: they go through Desktop::openLink and joinUrl.
    virtual void init(const std::vector<HouseAd>& ads, std::string_view imageBase, int seconds,
                      double alertProbability) = 0;
};

} // namespace mirrowen
