// The running race, played by touches.
#include "game/contest/run/RunRace.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundNames.h"
#include "game/screens/InContest.h"
#include "support/RacePlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Plays the running race with taps on JUMP and the power button, and checks the runner, the
// screen, the sounds, the requests and the payout. A test enters the contest with a chosen team,
// starts it, and may then let raceOn play in short steps until race.playing() turns false. The
// race and its runner are held by reference, so each check reads their present state. This limit
// on draw calls is checked at each step of the full race.
constexpr std::size_t kMostDrawCalls = 40;

std::string shown(const Driver& game, std::string_view name)
{
    return std::string(game.find(name)->shownText());
}

TEST(RunningRace, IsPlayedWithJumpsAPowerUpAndRelaysAndPaysWhatWasWon)
{
    Driver game({.start = Start::Developed});
    // The order of the team is the order of the relay: AAW01 at level 55 comes last and is the
    // animal found running at the end.
    enterContest(game, ContestType::Run, {{"AAH01", 42}, {"ABH01", 25}, {"AAW01", 55}});
    const Driver::State before = game.state();
    RunRace& race = raceOf(game);
    const RunAnimal& own = race.runner(kOwnSide);
    game.wait(1);
    EXPECT_EQ(own.position, Point{});
    startContest(game);

    game.tap("powerButton");
    // The power-up holds the race while it begins. The frame count stands still for 0.35 seconds,
    // and at 0.45 the power is on.
    const int pausedAt = race.frames();
    game.wait(0.35);
    EXPECT_EQ(race.frames(), pausedAt);
    game.wait(0.1);
    EXPECT_TRUE(own.getPowerOn());
    EXPECT_EQ(shown(game, "powerCount"), "4");
    // Both texts are padded with zeros to one width, so comparing them as text compares the times.
    // The waits of 0.35 and 0.1 seconds make the 45 hundredths.
    EXPECT_GE(shown(game, "raceTime"), "00:00:45") << "the clock ran through the pause";
    game.tap("powerButton"); // it is cooling

    game.tap("jumpButton");
    game.waitFrames(1);
    EXPECT_TRUE(own.jumpFlag());
    EXPECT_TRUE(game.heard(Sounds::SOUND_RUN_JUMP));

    while (race.playing()) {
        // Ends the test with a failure if the race does not finish by itself.
        ASSERT_LT(race.elapsedMillis(), 120'000);
        raceOn(game, 2);
        EXPECT_LE(game.stats().drawCalls, kMostDrawCalls);
    }
    EXPECT_EQ(own.animal().code, "AAW01");
    EXPECT_TRUE(game.findByText("LV.55  Tester"));
    EXPECT_TRUE(game.heard(Sounds::SOUND_RUN_CHANGE));
    game.wait(0.9);
    EXPECT_EQ(shown(game, "raceScore"), std::to_string(race.outcome().score));
    // The picture's number is two above the rank: rank 1 gives rankTxt0003.
    EXPECT_EQ(game.find("racePlace")->frameName(), fmt::format("rankTxt000{}", own.rank + 2));

    // Drops the requests of the race so far, so that end_contest has to be among those sent from
    // here on.
    game.requests();
    awaitResult(game);
    const ContestOutcome outcome = race.outcome();
    EXPECT_GT(outcome.gold, 0);
    EXPECT_THAT(game.requests(), Contains(AllOf(HasSubstr("end_contest"), HasSubstr(std::to_string(outcome.score)))));
    // Gold has to rise by more than the race's own winnings, because other income joins them,
    // while the rubies must match exactly.
    EXPECT_GT(game.state().gold, before.gold + outcome.gold);
    EXPECT_EQ(game.state().ruby, before.ruby + outcome.ruby);
    // Still the 4 that showed after the first tap: the second one, made during the cool-down, cost
    // nothing.
    EXPECT_EQ(DataMgr::getInstance().powerup, 4);
    leaveResult(game);
}

TEST(RunningRace, NeitherButtonWorksInTheIce)
{
    Driver game({.start = Start::Developed});
    enterContest(game, ContestType::Run, {{"ABH01", 25}});
    startContest(game);
    RunAnimal& own = raceOf(game).runner(kOwnSide);
    // Puts the runner in the ice directly, with no need to meet any on the course. The ice must
    // still be there after the wait of 0.9 seconds and gone 0.1 later.
    own.iceAct();
    game.tap("jumpButton");
    game.tap("powerButton");
    game.wait(0.9);
    EXPECT_TRUE(game.find("ice0000"));
    EXPECT_FALSE(own.jumpFlag() || own.getPowerOn());

    game.wait(0.1);
    EXPECT_FALSE(game.find("ice0000"));
    game.tap("jumpButton");
    game.waitFrames(1);
    EXPECT_TRUE(own.jumpFlag()) << "the refused tap began no cool-down";
}

// The result's Share lies under JUMP, where a player's last taps of the race still land.
TEST(RunningRace, TapsStillMeantForJumpShareNothing)
{
    Driver game({.start = Start::Developed});
    enterContest(game, ContestType::Run, {{"ABH01", 25}});
    startContest(game);
    // Noted while the button is on the stage. The later taps go to this point, whatever lies there
    // by then.
    const Point jump = game.find("jumpButton")->stageBounds().centre();
    const RunRace& race = raceOf(game);
    while (race.playing()) {
        ASSERT_LT(race.elapsedMillis(), 120'000);
        raceOn(game, 2);
    }
    // A tap every tenth of a second: the finger is down for one frame of six.
    const Node& result = *game.game().getScreen<InContest>().childByName("PopResult");
    const auto tapOnJump = [&] {
        game.tap(jump);
        game.waitFrames(5);
    };
    while (!result.visible())
        tapOnJump();
    // Counts six frames for each tap. At 60 frames a second the limit is 174, which makes 29 taps
    // in the first 2.9 seconds of the visible result.
    for (int frames = 0; frames < 2.9 * kFramesPerSecond; frames += 6)
        tapOnJump();
    EXPECT_THAT(game.desktop.shares, testing::IsEmpty());

    // Once Share takes touches, one tap at the same point shares once. The earlier taps were
    // therefore refused for their time and not for their place.
    game.awaitControl("resultShare");
    game.tap(jump);
    EXPECT_EQ(game.desktop.shares.size(), 1U) << "the taps were on Share";
}

} // namespace
} // namespace mirrowen::test
