// The bounds of the player's counters, which the device and the server both keep.
#pragma once

namespace mirrowen {

struct PurseRules {
    static constexpr int kMaxHearts = 99; // more are thrown away, wherever they come from
};

} // namespace mirrowen
