// The first-run tutorial, from a new account into a saved town, and the ways in which it can be disturbed.
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownData.h"
#include "game/gameManager/TownMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/TutorialSp.h"
#include "platform/Bitmap.h"
#include "server/Tuning.h"
#include "support/AnotherRun.h"
#include "support/CageVisit.h"
#include "support/Monkey.h"
#include "support/TutorialPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr double kSmallestTip = 13; // points
constexpr double kRoundingSlack = 1e-6;

std::string_view stepOf(const Driver& game)
{
    return game.game().getTutorialType();
}

// "kind level habitat"
std::vector<std::string> animals()
{
    std::vector<std::string> lines;
    for (const AnimalSave& saved : AnimalMgr::getInstance().getLocalSaveArray()) {
        const AnimalPtr animal = AnimalMgr::getInstance().getAnimalDataForIdx(saved.idx);
        const TownPtr cage = TownMgr::getInstance().getTownDataIdx(animal->farmIdx());
        lines.push_back(fmt::format("{} {} {}", animal->code, animal->lv(), cage ? cage->area() : "-"));
    }
    return lines;
}

void expectFinishedTown(const Driver& game)
{
    EXPECT_FALSE(DataMgr::getInstance().tutoFlag);
    EXPECT_FALSE(game.isOpen("TutorialSp"));
    EXPECT_EQ(DataMgr::getInstance().townLv(), 3);
    EXPECT_GE(game.state().gold, server::tuning::kStartGold); // the day's attendance may have added to either
    EXPECT_GE(game.state().feed, server::tuning::kStartFeed);
    EXPECT_THAT(animals(), UnorderedElementsAre("ACH01 11 H", "ACW02 1 W"));
    const TownPtr seaCage = TownMgr::getInstance().getFarmExData().at(3);
    EXPECT_EQ(fmt::format("{} {}", seaCage->area(), seaCage->lv()), "S 1");
}

// The names of what a finger would meet there without the tutorial, and of all that holds it.
std::vector<std::string> namesBeneath(Driver& game, Point at)
{
    Node& layer = game.game().getCustomPopup<TutorialSp>();
    layer.setTouchable(false);
    std::vector<std::string> names;
    for (const Node* node = game.engine.hitTest(at); node; node = node->parent())
        names.push_back(node->name());
    layer.setTouchable(true);
    return names;
}

// A button, or anything else that listens to touches and is narrower than the stage: the backdrops and backgrounds
// that reach across it listen only to swallow touches or to let go of a choice.
bool isControl(const Node& node)
{
    return dynamic_cast<const Button*>(&node) || (!node.touched.empty() && node.stageBounds().width < kStageWidth);
}

// The points of the stage, half a unit apart, where the pointer draws anything at this moment of its bounce. Its
// picture's clear margin does not count: only what can be seen can be taken to point at something.
using DrawnPoints = std::set<std::pair<long, long>>;
constexpr double kPointsPerUnit = 2;

void addDrawnPoints(Driver& game, const Node& pointer, DrawnPoints& drawn)
{
    const Rect area = pointer.localBounds();
    const Bitmap picture = game.engine.capture(pointer, area, kPointsPerUnit);
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column)
            if (picture.at(column, row).a != 0) {
                const Point at = pointer.localToStage(
                    {area.x + (column + 0.5) / kPointsPerUnit, area.y + (row + 0.5) / kPointsPerUnit});
                drawn.emplace(std::lround(at.x * kPointsPerUnit), std::lround(at.y * kPointsPerUnit));
            }
}

// The controls other than the target that a finger would reach, with the tutorial out of the way, where the pointer
// has drawn: what of each it has covered.
std::map<std::string, Rect> controlsUnder(Driver& game, const DrawnPoints& drawn, const Node& target)
{
    Node& layer = game.game().getCustomPopup<TutorialSp>();
    layer.setTouchable(false);
    std::map<std::string, Rect> found;
    for (const auto& [x, y] : drawn) {
        const Rect spot{x / kPointsPerUnit, y / kPointsPerUnit, 1 / kPointsPerUnit, 1 / kPointsPerUnit};
        const Node* control = game.engine.hitTest({spot.x, spot.y});
        while (control && !isControl(*control))
            control = control->parent();
        if (!control || control == &target)
            continue;
        const std::string name = control->name().empty() ? typeid(*control).name() : control->name();
        const auto [place, fresh] = found.try_emplace(name, spot);
        if (!fresh)
            place->second = place->second.united(spot);
    }
    layer.setTouchable(true);
    return found;
}

// Its tip comes down on the spot, where a tap is a tap on the control, and on the control's picture; no bounce takes
// it off the stage. Where it is turned to come in from the side, it lies over no other control at any moment of its
// bounce, so that no one takes it to point at that one.
void checkPointer(Driver& game, const Lesson& lesson, const Node& spot)
{
    const Node* pointer = game.find("tutorialPointer");
    if (!pointer) {
        EXPECT_EQ(lesson.step, "tuto_park_5"); // the message's OK is plain to see
        return;
    }
    const Point tip = pointer->localToStage({0, 0});
    SCOPED_TRACE(fmt::format("the tip at ({}, {})", tip.x, tip.y));
    EXPECT_TRUE(spot.stageBounds().contains(tip)) << "off the spot";
    const Node* target = game.find(lesson.target);
    const Rect targetBounds = target->stageBounds();
    EXPECT_TRUE(targetBounds.contains(tip)) << fmt::format("off {} at ({}, {}, {} x {})", lesson.target, targetBounds.x,
                                                           targetBounds.y, targetBounds.width, targetBounds.height);
    constexpr int kGlances = 48; // a frame apart: a whole bounce
    DrawnPoints drawn;
    for (int glance = 0; glance < kGlances; ++glance) {
        const Rect bounds = pointer->stageBounds();
        const Rect stage = kStageRect.grown(kRoundingSlack);
        EXPECT_TRUE(bounds.x >= stage.x && bounds.y >= stage.y && bounds.right() <= stage.right() &&
                    bounds.bottom() <= stage.bottom())
            << fmt::format("the pointer at ({}, {}, {} x {})", bounds.x, bounds.y, bounds.width, bounds.height);
        if (pointer->rotation() != 0)
            addDrawnPoints(game, *pointer, drawn);
        game.waitFrames(1);
    }
    for (const auto& [control, covered] : controlsUnder(game, drawn, *target))
        ADD_FAILURE() << fmt::format("the pointer lies over {} at ({}, {}, {} x {})", control, covered.x, covered.y,
                                     covered.width, covered.height);
}

void checkLesson(Driver& game, const Lesson& lesson)
{
    EXPECT_THAT(game.overflowingTexts(), IsEmpty());
    const auto* tip = dynamic_cast<const TextField*>(game.find("tipText"));
    EXPECT_EQ(tip != nullptr, lesson.tip);
    if (tip) {
        EXPECT_GE(tip->shownSize(), kSmallestTip) << tip->text();
    }

    if (lesson.answer != Lesson::Spot && lesson.answer != Lesson::Drag) {
        EXPECT_FALSE(game.find("tutorialPointer")) << "no pointer is left from the step before";
    }
    const Node* spot = game.find("tutorialSpot");
    ASSERT_EQ(spot != nullptr, lesson.answer == Lesson::Spot);
    if (!spot)
        return;
    const Point centre = spot->stageBounds().centre();
    EXPECT_EQ(game.engine.hitTest(centre), spot);
    if (lesson.target == "resultOk") // it takes no touches of its own in the tutorial
        EXPECT_TRUE(game.find(lesson.target)->stageBounds().contains(centre));
    else
        EXPECT_THAT(namesBeneath(game, centre), Contains(lesson.target));
    checkPointer(game, lesson, *spot);
}

void playWithChecks(Driver& game)
{
    game.requests();
    ASSERT_EQ(tutorialLessons().size(), 62u);
    for (const Lesson& lesson : tutorialLessons()) {
        SCOPED_TRACE(lesson.step);
        ASSERT_EQ(stepOf(game), lesson.step);
        game.await("the overlay to go", [&] { return !game.isOpen("InterLoading"); });
        if (lesson.answer != Lesson::Wait) {
            game.wait(1.1);
            checkLesson(game, lesson);
        }
        if (lesson.step == "tuto_townup_6") {
            EXPECT_THAT(animals(), UnorderedElementsAre("ACH01 11 H", "ACW02 1 W"));
            EXPECT_THAT(game.requestFlags(), ElementsAre("save_townlv", "save_townlv"));
            EXPECT_FALSE(SaveMgr::getInstance().loadUserdataLocal());
        }
        answerLesson(game);
    }
    game.wait(1);
    EXPECT_THAT(game.requestFlags(), ElementsAre("end_tutorial2", "attend"));
    EXPECT_FALSE(game.isOpen("TopMsgPop"));
}

class WholeTutorial : public testing::TestWithParam<std::string> {};

TEST_P(WholeTutorial, LeadsIntoASavedTown)
{
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.lang = GetParam(), .data = data.path()});
        game.enterTown();
        playWithChecks(game);
        expectFinishedTown(game);
    });

    Driver game({.lang = GetParam(), .data = data.path()});
    game.enterTown();
    expectFinishedTown(game);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, WholeTutorial, testing::Values("ko", "en", "ja"),
                         [](const auto& test) { return test.param; });

TEST(Tutorial, StartsOverAfterAQuitAndKeepsItsGiftsThoughTheLastReplyIsLost)
{
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.data = data.path()});
        game.enterTown();
        playTutorialTo(game, "tuto_contest_1");
    });
    inAnotherRun([&] {
        Driver game({.data = data.path()});
        game.enterTown();
        EXPECT_EQ(stepOf(game), "tuto_ready");
        EXPECT_EQ(std::pair(game.state().gold, game.state().feed), std::pair(3000L, 4000L));
        EXPECT_THAT(animals(), ElementsAre("ACH02 10 H", "ACW02 1 -", "ACH01 1 -"));
        playTutorialTo(game, "tuto_townup_6");
        game.net(Net::LoseReply);
        finishTutorial(game);
        EXPECT_EQ(game.state().message, "conn_resave");
    });

    Driver game({.data = data.path()});
    game.enterTown();
    expectFinishedTown(game);
}

TEST(Tutorial, IsPlayedAgainAfterEachAccountReset)
{
    Driver game({.start = Start::Developed});
    for (int round = 0; round < 2; ++round) {
        for (const auto* control : {"settingsButton", "resetButton", "messageOk", "messageOk"})
            game.click(control);
        game.awaitScreen(ScreenKey::kIntro);
        game.enterTown();
        playWithChecks(game);
        expectFinishedTown(game);
        game.await("the attendance board", [&] { return game.isOpen("PopAttend"); });
        game.click("closeButton");
    }
}

TEST(Tutorial, SurvivesAClumsyPlayerAndABadConnection)
{
    Driver game;
    game.enterTown();
    playTutorialTo(game, "tuto_start_1");
    game.wait(0.5);
    game.tap({240, 80});
    game.down(0, kStageCentre);
    game.pause();
    game.resume();
    game.up(0);
    game.wait(0.5);
    EXPECT_EQ(stepOf(game), "tuto_start_1") << "neither a touch on the banner nor a cancelled one counts";

    // The step points into the building popup: the back key leaves that open, and asks to quit instead.
    playTutorialTo(game, "tuto_build_2");
    game.game().showTutorial("next");
    game.back();
    game.click("exitCancel");
    EXPECT_TRUE(game.isOpen("PopTownInfo"));
    EXPECT_EQ(stepOf(game), "tuto_build_2");
    ASSERT_TRUE(game.find("tutorialSpot"));
    EXPECT_THAT(namesBeneath(game, game.find("tutorialSpot")->stageBounds().centre()), Contains("rightArrow"));

    playTutorialTo(game, "tuto_farm_3_1");
    game.drag(spots::kCageToolCentre, {20, 780});
    EXPECT_EQ(stepOf(game), "tuto_farm_3_1");
    EXPECT_EQ(game.find("careTool")->position(), spots::kCageToolCentre);
    game.down(0, spots::kCageToolCentre);
    for (const Point leap : {Point{460, 780}, Point{20, 200}, cageAnimal("ACH02").position() + Point{0, -30}}) {
        game.move(0, leap);
        game.waitFrames(1);
    }
    game.up(0);
    EXPECT_EQ(stepOf(game), "tuto_farm_3_2");

    playTutorialTo(game, "tuto_park_5");
    game.wait(1);
    EXPECT_TRUE(game.isOpen("TopMsgPop")) << "it was shown straight after a hide";
    game.back();
    game.wait(0.1);
    EXPECT_EQ(stepOf(game), "tuto_park_6");

    game.net(Net::Down);
    finishTutorial(game);
    game.wait(1);
    EXPECT_EQ(game.state().message, "conn_resave");
    EXPECT_THAT(game.requestFlags(), Not(Contains("attend")));
    game.net(Net::Ok);
    game.click("messageOk");
    EXPECT_THAT(game.requestFlags(), ElementsAre("end_tutorial2", "attend"));
    expectFinishedTown(game);
}

// The pointer, the spotlight and the trail of beads are on the animal: it must not walk away from them.
TEST(Tutorial, HoldsStillTheAnimalThatAStepWaitsFor)
{
    constexpr double kLongerThanTwoPauses = 10;
    Driver game;
    game.enterTown();
    for (const std::string_view step : {"tuto_farm_2", "tuto_farm_3_1", "tuto_farm_4", "tuto_farm_4_3"}) {
        SCOPED_TRACE(step);
        playTutorialTo(game, step);
        const Lesson& lesson = presentLesson(game);
        const Point before = cageAnimal(lesson.target).position();
        game.wait(kLongerThanTwoPauses);
        ASSERT_EQ(stepOf(game), step);
        EXPECT_EQ(cageAnimal(lesson.target).position(), before);
    }
    playTutorialTo(game, "tuto_farm_5");
    EXPECT_FALSE(cageAnimal("ACH02").heldStill()) << "it goes its own way again";
}

TEST(Tutorial, SetsUpItsAnimalsOnceWhenTheTownIsEnteredAgain)
{
    Driver game;
    game.enterTown();
    playTutorialTo(game, "tuto_farm_1");
    game.game().changeScreen(ScreenKey::kFarm, ScreenKey::kTown);
    game.await("a fresh start", [&] { return stepOf(game) == "tuto_ready"; });
    EXPECT_THAT(animals(), ElementsAre("ACH02 10 H", "ACW02 1 -", "ACH01 1 -"));
}

TEST(Tutorial, StartsOverFromTheTitleWhenItsEndIsRefused)
{
    Driver game;
    game.enterTown();
    game.game().showTutorial("tuto_townup_8");
    PopMsg::getInstance().init("network_err_intro"); // what a refusal brings
    finishTutorial(game);
    game.back();
    ASSERT_EQ(game.state().message, "network_err_intro") << "a town that saves nothing must not be played in";

    game.click("messageOk");
    game.awaitScreen(ScreenKey::kIntro);
    game.enterTown();
    playTutorialTo(game, "tuto_shop_1");
    EXPECT_THAT(animals(), ElementsAre("ACH02 10 H", "ACW02 1 -", "ACH01 1 -"));
}

class TutorialMonkey : public testing::TestWithParam<int> {};

TEST_P(TutorialMonkey, CannotKeepItFromBeingFinished)
{
    Driver game({.seed = static_cast<std::uint64_t>(GetParam())});
    game.enterTown();
    Monkey monkey(game, GetParam());
    const Lesson* closing = &*std::ranges::find(tutorialLessons(), "tuto_townup_7", &Lesson::step);
    while (&presentLesson(game) < closing) {
        const Lesson* before = &presentLesson(game);
        const int inputs = game.state().screen == ScreenKey::kContest || before->step == "tuto_contest_4" ? 300 : 25;
        for (int i = 0; i < inputs && &presentLesson(game) < closing; ++i)
            monkey.play(1);
        ASSERT_GE(&presentLesson(game), before);
        if (&presentLesson(game) == before)
            answerLesson(game);
    }
    finishTutorial(game);
    expectFinishedTown(game);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialMonkey, testing::Values(1, 2));

} // namespace
} // namespace mirrowen::test
