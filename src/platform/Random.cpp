#include "platform/Random.h"

namespace mirrowen {

double Random::next()
{
    // SplitMix64: one word of state, and neighbouring seeds give unrelated sequences.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

} // namespace mirrowen
