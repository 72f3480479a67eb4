// One of the clouds over the town map. It drifts leftward, bobbing, and comes back in from the right.
#pragma once

#include "engine/display/Image.h"

namespace mirrowen {

class CloudObj : public Image {
public:
    // The cloud starts in band `index` of `total` equal bands across the ground.
    CloudObj(const Rect& ground, int index, int total);

    void init();
    void enterHandler();

private:
    void comeRound();

    Rect rect_;
    int di_;
    int total_;
    double speed_ = 0;
    double ty_ = 0; // the height about which it bobs
    double ang_ = 0;
    double angPlus_ = 0;
};

} // namespace mirrowen
