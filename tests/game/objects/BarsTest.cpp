/*
 * Drives bars and a pointer on the fixture's stage, moves the clock with advance, and reads the
 * outcome off the scene. The helpers find a bar's layers by name, so renaming lowerFill or
 * upperFill breaks them. Expected changes are mostly sampled just before and just after their
 * moment.
 */
#include "game/objects/AnimalBarObj.h"
#include "game/objects/ArrowObj.h"
#include "support/EngineFixture.h"

namespace mirrowen::test {
namespace {

using Bars = EngineFixture;
using Move = BarObj::Move;

double lower(const Node& bar)
{
    return bar.childByName("lowerFill")->scaleX();
}

double upper(const Node& bar)
{
    return bar.childByName("upperFill")->scaleX();
}

double opacity(const Node& bar, std::string_view layer)
{
    return bar.childByName(layer)->alpha();
}

TEST_F(Bars, TheBrightFillCatchesUpUnlessAnInstantMoveOvertakesIt)
{
    auto& bar = stage.add<BarObj>(BarObj::SIZE_M);
    bar.setBar(0, Move::Instant, true);
    EXPECT_EQ(opacity(bar, "blue"), 1);

    bar.setBar(0.8, Move::Animated, true);
    EXPECT_EQ(opacity(bar, "blue"), 0);
    EXPECT_EQ(lower(bar), 0.8);
    // The lower fill is at 0.8 at once, while after 0.4 s the upper one has covered three quarters
    // of the way: 0.6.
    advance(0.4);
    EXPECT_NEAR(upper(bar), 0.6, 1e-6);

    bar.setBar(0.1, Move::Instant);
    // A whole second is enough for the overtaken animation to write over 0.1 if it were still
    // running.
    advance(1);
    EXPECT_EQ(upper(bar), 0.1);
}

TEST_F(Bars, ALevelUpFillsFlashesAndEmpties)
{
    for (const auto& [size, seconds] : {std::pair{BarObj::SIZE_S, 0.25}, std::pair{BarObj::SIZE_M, 0.85}}) {
        auto& bar = stage.add<BarObj>(size);
        bar.setBar(0.4, Move::Instant);
        bar.setBar(0.5, Move::LevelUp);
        // Samples 0.01 s on either side of the turn, so 0.24 s and 0.26 s for SIZE_S.
        advance(seconds - 0.01);
        EXPECT_EQ(upper(bar), 1);
        EXPECT_EQ(opacity(bar, "glow"), 0);
        advance(0.02);
        EXPECT_EQ(upper(bar) + lower(bar), 0);
        EXPECT_GT(opacity(bar, "glow"), 0.9);
        advance(0.3);
        EXPECT_EQ(opacity(bar, "glow"), 0);
    }
}

TEST_F(Bars, AMoveDuringALevelUpCancelsTheEmptyingButNotTheFlash)
{
    auto& bar = stage.add<BarObj>(BarObj::SIZE_M);
    bar.setBar(0, Move::LevelUp, true);
    advance(0.5);
    bar.setBar(0.2);
    // 0.5 + 0.36 puts this 0.01 s past the 0.85 s at which a SIZE_M bar flashes.
    advance(0.36);
    EXPECT_GT(opacity(bar, "glow"), 0.9);
    EXPECT_EQ(opacity(bar, "blue"), 1);
    advance(1);
    EXPECT_EQ(upper(bar), 0.2);
    EXPECT_EQ(lower(bar), 0.2);
}

TEST_F(Bars, AnAnimalsBarIsBlueAtEveryTenthLevel)
{
    AnimalBarObj level;
    for (const int lv : {20, 21}) {
        level.setLv(lv);
        level.setBar(0, Move::Instant);
        EXPECT_EQ(opacity(*level.children()[0], "blue"), lv == 20 ? 1 : 0);
    }
}

TEST_F(EngineFixture, ThePointerBouncesUntilItIsStoppedHoweverOftenItWasStarted)
{
    auto& pointer = stage.add<ArrowObj>();
    pointer.init();
    advance(0.5);
    // The ends of the bounce are timed from this second init, so it must replace the running
    // motion and not add another.
    pointer.init();
    for (const double tip : {0, -30, 0, -30}) {
        advance(0.4);
        EXPECT_NEAR(pointer.bounds().bottom(), tip, 0.01);
    }
    pointer.destroy();
    // Still bouncing, the tip would be back at 0 by now.
    advance(0.4);
    EXPECT_FALSE(pointer.visible());
    EXPECT_NEAR(pointer.bounds().bottom(), -30, 0.01);
}

} // namespace
} // namespace mirrowen::test
