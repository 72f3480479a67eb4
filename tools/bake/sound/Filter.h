// A two-pole state-variable filter. It gives its three bands at once, and stays stable while its tuning sweeps.
#pragma once

#include "bake/sound/Wave.h"

#include <cmath>
#include <numbers>

namespace mirrowen::bake {

class Filter {
public:
    struct Bands { // they add up to the input
        double low;
        double band;
        double high;
    };

    Filter(double hertz, double sharpness) : damping_(1 / sharpness) { tune(hertz); }

    void tune(double hertz) { rate_ = std::tan(std::numbers::pi * hertz / kSampleRate); }

    Bands step(double input)
    {
        const double high = (input - (damping_ + rate_) * bandState_ - lowState_) / (1 + rate_ * (rate_ + damping_));
        const double band = rate_ * high + bandState_;
        const double low = rate_ * band + lowState_;
        bandState_ = band + rate_ * high;
        lowState_ = low + rate_ * band;
        return {low, band * damping_, high};
    }

private:
    double damping_;
    double rate_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

} // namespace mirrowen::bake
