// The fuzz targets: each takes arbitrary bytes as one piece of outside input and feeds them to the code that reads it.
// libFuzzer runs one of them by the name of its program; the replay test runs every kept input through each.
#pragma once

#include "platform/ProcessState.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace mirrowen::fuzz {

using Bytes = std::span<const std::uint8_t>;

struct FuzzTarget {
    std::string_view name; // also the folder of its inputs and its program, "fuzz-<name>"
    void (*run)(Bytes input);
};

// The world that a target's inputs run in: made for the first, kept for the next, and ended by resetProcessState(), as
// after each test of the replay.
template <class World>
World& keptWorld()
{
    static std::unique_ptr<World> world;
    if (!world) {
        world = std::make_unique<World>();
        undoOnProcessReset([] { world.reset(); });
    }
    return *world;
}

void fuzzReplies(Bytes input);
void fuzzSaves(Bytes input);
void fuzzMarkup(Bytes input);
void fuzzRequests(Bytes input);
void fuzzHttp(Bytes input);

inline constexpr FuzzTarget kFuzzTargets[] = {
    {"replies", fuzzReplies},   {"saves", fuzzSaves}, {"markup", fuzzMarkup},
    {"requests", fuzzRequests}, {"http", fuzzHttp},
};

} // namespace mirrowen::fuzz
