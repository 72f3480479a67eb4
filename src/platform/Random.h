// The one source of chance: the same seed gives the same game. Tests override next() to script the draws.
#pragma once

#include <cstdint>

namespace mirrowen {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    virtual ~Random() = default;

    // Uniform in [0, 1). Each of the helpers below takes exactly one draw.
    virtual double next();

    int below(int count) { return static_cast<int>(next() * count); }
    double between(double low, double high) { return low + next() * (high - low); }
    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t state_;
};

} // namespace mirrowen
