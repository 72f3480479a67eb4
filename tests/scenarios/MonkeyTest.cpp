// A short seeded monkey, with the net failing under it: no crash, no sanitizer report, and after every chunk of
// inputs a way back to the town or the title. tools/monkey plays the long version.
#include "support/Monkey.h"

#include "support/TutorialPlay.h"

#include <gtest/gtest.h>

namespace mirrowen::test {
namespace {

constexpr int kChunks = 3;
constexpr int kChunkInputs = 300;

struct Piece {
    Start start;
    std::uint64_t seed;
};

class MonkeyPiece : public testing::TestWithParam<Piece> {};

TEST_P(MonkeyPiece, AlwaysLeavesAWayOut)
{
    Driver game({.start = GetParam().start, .seed = GetParam().seed});
    Monkey monkey(game, GetParam().seed, {.netFaults = true, .keepsAccount = true});
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        monkey.play(kChunkInputs);
        ASSERT_NO_THROW(game.findWayOut()) << "after chunk " << chunk;
        if (!game.state().tutorial.empty() && chunk == 0)
            finishTutorial(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyPiece,
                         testing::Values(Piece{Start::New, 11}, Piece{Start::Developed, 12},
                                         Piece{Start::Developed, 13}));

} // namespace
} // namespace mirrowen::test
