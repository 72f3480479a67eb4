// The pushing match, played by touches. Where a fall has to come at a certain moment, the animal is put over the edge.
#include "game/contest/ContestSlam.h"
#include "game/contest/SlamMatch.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundNames.h"
#include "support/ContestPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// An animal put here falls on the next frame of play, while (0, 0) and (0, 150), used below, keep
// theirs in.
constexpr Point kOverTheEdge{400, 0};
// Upper bound for a frame of the match, checked after each quarter of a second of play.
constexpr std::size_t kMostDrawCalls = 40;

// The reference cast throws std::bad_cast when the open contest is of another type, so a wrong
// setup ends the test here instead of playing on.
SlamMatch& matchOf(const Driver& game)
{
    return dynamic_cast<ContestSlam&>(contestGame(game)).match();
}

std::string shown(const Driver& game, std::string_view name)
{
    return std::string(game.find(name)->shownText());
}

TEST(PushingMatch, IsPlayedWithSlamsAndAPowerUpAndPaysWhatWasWon)
{
    Driver game({.start = Start::Developed});
    enterContest(game, ContestType::Slam, {{"AAH01", 42}, {"ABH01", 25}, {"AAW01", 55}});
    // Taken after entering, so the entry price has already left this gold. The price is worked out
    // from that difference at the end.
    const Driver::State before = game.state();
    SlamMatch& match = matchOf(game);
    const SlamAnimal& own = match.animal(kOwnSide);
    // Time that passes before startContest plays no frame of the match.
    game.wait(1);
    EXPECT_EQ(match.frame(), 0);
    startContest(game);
    EXPECT_EQ(shown(game, "animalsLeft"), "3");

    // The tap freezes the match before the power comes on. After 0.35 s the frame count has not
    // moved and the power is off; 0.1 s later both have changed.
    game.tap("powerButton");
    const int frozenAt = match.frame();
    game.wait(0.35);
    EXPECT_EQ(match.frame(), frozenAt);
    EXPECT_FALSE(own.getPowerOn());
    game.wait(0.1);
    EXPECT_GT(match.frame(), frozenAt);
    EXPECT_TRUE(own.getPowerOn());
    EXPECT_EQ(shown(game, "powerCount"), "4");

    game.tap("slamButton");
    game.waitFrames(1);
    EXPECT_TRUE(own.slamming());
    EXPECT_TRUE(game.heard(Sounds::SOUND_SLAM_ACT));
    // After half a second the slam itself is over but the button's pause is not, so the second tap
    // starts nothing.
    game.wait(0.5);
    game.tap("slamButton");
    game.waitFrames(1);
    EXPECT_FALSE(own.slamming()) << "the button is still cooling";

    while (match.playing()) {
        // Gives up after 180 * 60 = 10800 frames, so that a match without an end fails instead of
        // hanging.
        ASSERT_LT(match.frame(), 180 * 60);
        game.tap("slamButton");
        game.wait(0.25);
        EXPECT_LE(game.stats().drawCalls, kMostDrawCalls);
    }
    EXPECT_TRUE(game.heard(Sounds::SOUND_SLAM_DROP));

    // Drops the requests collected so far; the check below then sees just those sent from here on.
    game.requests();
    awaitResult(game);
    const ContestOutcome outcome = match.outcome();
    // Three sides take three different places, with none shared.
    EXPECT_THAT(outcome.places, testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(game.requests(), Contains(AllOf(HasSubstr("end_contest"), HasSubstr(std::to_string(outcome.score)))));
    game.awaitControl("resultOk");
    EXPECT_EQ(shown(game, "score"), std::to_string(match.outcome().score));
    leaveResult(game);

    const std::int64_t price = DevelopedAccount{}.gold - before.gold;
    // First place pays four times the price, second one and a half times, third the price itself.
    // A price of 380 would give 1520, 570 and 380. Places count from 1, hence the - 1 in the
    // index, and the gold won in the match comes on top.
    const std::int64_t prizes[] = {price * 4, price * 3 / 2, price};
    EXPECT_EQ(game.state().gold, before.gold + prizes[outcome.places[kOwnSide] - 1] + outcome.gold);
    EXPECT_EQ(game.state().ruby, before.ruby + outcome.ruby);
    EXPECT_EQ(DataMgr::getInstance().powerup, 4);
}

TEST(PushingMatch, ALostReplyIsOfferedAgainAndCreditedOnce)
{
    Driver game({.start = Start::Developed});
    enterContest(game, ContestType::Slam, {{"ABL01", 20}}); // for 380 gold
    const Driver::State before = game.state();
    const int powerUps = DataMgr::getInstance().powerup;
    startContest(game);
    game.tap("powerButton");
    game.wait(0.5);

    // Second place: all of one opponent's animals fall, and then the player's.
    SlamMatch& match = matchOf(game);
    // The condition also steers the match: at each poll it puts two animals back inside, so that
    // they cannot be pushed out meanwhile, and drops whichever animal side 2 has in play. Once its
    // last has fallen, that side is ranked third of three.
    game.await("a side to be out", [&] {
        match.animal(kOwnSide).position = {};
        match.animal(1).position = {0, 150};
        match.animal(2).position = kOverTheEdge;
        return match.animal(2).rank == 3;
    });
    // The player entered a single animal, so one fall ends the match and leaves side 1 as the
    // winner.
    match.animal(kOwnSide).position = kOverTheEdge;
    // Set before the match reports its result. The request still reaches the server and just the
    // answer is lost, so sending it again must not credit it twice.
    game.net(Net::LoseReply);
    game.awaitControl("messageOk");
    const ContestOutcome outcome = match.outcome();
    EXPECT_THAT(outcome.places, testing::ElementsAre(2, 1, 3));
    game.back();
    game.wait(1);
    EXPECT_EQ(game.state().message, "conn_resave") << "without it the screen has no way on";

    // A retry that fails brings the same box back, with no gold credited and no result shown.
    game.net(Net::Down);
    game.click("messageOk");
    game.awaitControl("messageOk");
    EXPECT_EQ(game.state().gold, before.gold);
    EXPECT_FALSE(game.find("PopResult"));

    game.net(Net::Ok);
    game.click("messageOk");
    awaitResult(game);
    // 570 is second place's one and a half times the 380 paid.
    EXPECT_EQ(game.state().gold, before.gold + 570 + outcome.gold);
    EXPECT_EQ(game.state().ruby, before.ruby + outcome.ruby);
    leaveResult(game);

    // The server has counted the power-up once as well.
    openContestEntry(game);
    game.click("powerShopButton");
    game.click("smallPackButton");
    game.awaitControl("messageOk");
    // One power-up was used in the match and the small pack adds two.
    EXPECT_EQ(DataMgr::getInstance().powerup, powerUps - 1 + 2);
}

TEST(PushingMatch, TheButtonsDoNothingWhileThePlayerHasNoAnimalInPlay)
{
    Driver game({.start = Start::Developed});
    enterContest(game, ContestType::Slam, {{"ACH01", 11}, {"ACL01", 15}});
    startContest(game);
    SlamAnimal& own = matchOf(game).animal(kOwnSide);
    // Silence is the evidence that a tap was ignored, so earlier sounds are forgotten first.
    const auto expectDeadButtons = [&](std::string_view when) {
        game.forgetSounds();
        game.tap("slamButton");
        game.tap("powerButton");
        EXPECT_FALSE(game.heard(Sounds::SOUND_CLICK) || game.heard(Sounds::SOUND_POWEREFF)) << when;
    };

    own.position = kOverTheEdge;
    game.waitFrames(1);
    expectDeadButtons("fallen");
    // The counter includes the animal in play and drops when the next one comes in, so it still
    // reads 2 just after the first fall. With no successor, as further down, it goes to 0 at once.
    EXPECT_EQ(shown(game, "animalsLeft"), "2");
    game.wait(0.65);
    expectDeadButtons("dropping in");
    EXPECT_EQ(shown(game, "animalsLeft"), "1");
    EXPECT_TRUE(game.findByText("LV.15  Tester"));
    // The next fall has to wait until the second animal can move.
    game.await("the second animal", [&] { return own.moveFlag; });

    own.position = kOverTheEdge;
    game.waitFrames(1);
    EXPECT_EQ(shown(game, "animalsLeft"), "0");
    expectDeadButtons("over");
    // The finish sign comes with a delay: it is absent after 0.9 s and there 0.15 s later.
    game.wait(0.9);
    EXPECT_FALSE(game.find("A_finish"));
    game.wait(0.15);
    EXPECT_TRUE(game.find("A_finish"));
    EXPECT_GT(own.rank, 1);
}

} // namespace
} // namespace mirrowen::test
