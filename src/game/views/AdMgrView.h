// The advertising manager, as the server link and a visit call it.
#pragma once

#include "game/net/Messages.h"

namespace mirrowen {

class AdMgrView {
public:
    virtual ~AdMgrView() = default;

    virtual void init(const AdSettings& settings) = 0;
    virtual bool hasVideoAd() const = 0;
    virtual void saveVideoDelay() = 0;
};

} // namespace mirrowen
