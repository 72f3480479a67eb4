// In place of the second offerwall's service: a wall that has no offers. It opens only once it is initialised.
#pragma once

#include "platform/native/StandIns.h"

namespace mirrowen {

class NasStandIn {
public:
    void initialize(bool /*testMode*/) { initialized_ = true; }
    bool initialized() const { return initialized_; }

    void open(std::string_view /*userData*/) const
    {
        if (initialized_ && !standIns().fails(StandIns::Step::WallShow))
            standIns().open({.kind = StandInCover::Kind::Wall});
    }

private:
    bool initialized_ = false;
};

} // namespace mirrowen
