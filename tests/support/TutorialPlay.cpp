/*
 * Plays the tutorial from a table with one row for each step. The game's current step picks the
 * row, the row's answer picks the touch, and the touch is repeated until the step changes or the
 * tutorial's layer closes. Playing to a step or to the end is a loop over that one operation. The
 * rows are matched by name, so a step that the table lacks stops the play with an exception.
 */
#include "support/TutorialPlay.h"

#include "game/custom/TutorialSpots.h"
#include "support/CageVisit.h"

#include <fmt/core.h>

#include <cmath>

namespace mirrowen::test {

namespace {

using enum Lesson::Answer;

// Names the last column of the table; a row that leaves it out gets false from Lesson's default.
constexpr bool kTip = true;
// These codes are the targets of the Animal and Drag rows, and are looked up with cageAnimal()
// when the touch is made.
constexpr std::string_view kDog = "ACH02";
constexpr std::string_view kCat = "ACH01";
// The limit for a single step, not for the whole tutorial.
constexpr double kLongestStep = 180; // seconds; a whole match

// clang-format off
constexpr Lesson kLessons[]{
    {"tuto_ready",     Wait},
    {"tuto_start_1",   Anywhere, "",                 kTip},
    {"tuto_shop_1",    Spot,     "plotS0",           kTip},
    {"tuto_shop_2",    Spot,     "buyButton1",       kTip},
    {"tuto_shop_3",    Spot,     "revealOk",         kTip},
    {"tuto_amgr_1",    Spot,     "menuButton",       kTip},
    {"tuto_amgr_2",    Spot,     "animalsButton",    kTip},
    {"tuto_amgr_3",    Spot,     "gridBox1",         kTip},
    {"tuto_amgr_4",    Spot,     "putInButton",      kTip},
    {"tuto_amgr_5",    Anywhere, "",                 kTip},
    {"tuto_amgr_6",    Anywhere, "",                 kTip},
    {"tuto_amgr_7",    Spot,     "closeButton"},
    {"tuto_build_1",   Spot,     "plotF2",           kTip},
    {"tuto_build_2",   Spot,     "rightArrow",       kTip},
    {"tuto_build_3",   Spot,     "rightArrow",       kTip},
    {"tuto_build_4",   Spot,     "buyButton",        kTip},
    {"tuto_rabit_1",   Spot,     "cageButton",       kTip},
    {"tuto_rabit_2",   Spot,     "gridBox0",         kTip},
    {"tuto_rabit_3",   Spot,     "putInButton",      kTip},
    {"tuto_rabit_4",   Spot,     "closeButton"},
    {"tuto_feed_1",    Spot,     "plotE0",           kTip},
    {"tuto_feed_2",    Spot,     "makeFeedButton",   kTip},
    {"tuto_feed_3",    Spot,     "closeButton"},
    {"tuto_feed_4",    Spot,     "bubble",           kTip},
    {"tuto_care_1",    Spot,     "plotF0",           kTip},
    {"tuto_care_2",    Spot,     "careButton",       kTip},
    {"tuto_farm_1",    Anywhere, "",                 kTip},
    {"tuto_farm_2",    Animal,   kDog,               kTip},
    {"tuto_farm_3",    Spot,     "nextToolButton",   kTip},
    {"tuto_farm_3_1",  Drag,     kDog,               kTip},
    {"tuto_farm_3_2",  Wait},
    {"tuto_farm_4",    Animal,   kCat,               kTip},
    {"tuto_farm_4_1",  Spot,     "cageFeedButton",   kTip},
    {"tuto_farm_4_2",  Wait},
    {"tuto_farm_4_3",  Drag,     kCat,               kTip},
    {"tuto_farm_4_4",  Wait},
    {"tuto_farm_5",    Spot,     "cageEvolveButton", kTip},
    {"tuto_farm_5_1",  Spot,     "evolChoice1",      kTip},
    {"tuto_farm_6",    Spot,     "evolveForGold",    kTip},
    {"tuto_farm_7",    Spot,     "revealOk",         kTip},
    {"tuto_farm_8",    Spot,     "backButton"},
    {"tuto_park_1",    Spot,     "plotP0",           kTip},
    {"tuto_park_2",    Spot,     "parkBox0",         kTip},
    {"tuto_park_3",    Spot,     "startButton",      kTip},
    {"tuto_park_4",    Spot,     "parkWalker",       kTip},
    {"tuto_park_5",    Spot,     "messageOk",        kTip},
    {"tuto_park_6",    Anywhere, "",                 kTip},
    {"tuto_park_7",    Spot,     "townUpOk"},
    {"tuto_park_8",    Spot,     "closeButton"},
    {"tuto_contest_1", Spot,     "plotC0",           kTip},
    {"tuto_contest_2", Spot,     "contestBox0",      kTip},
    {"tuto_contest_3", Spot,     "applyButton",      kTip},
    {"tuto_contest_4", Spot,     "startButton",      kTip},
    {"tuto_contest_5", Spot,     "resultOk"},
    {"tuto_townup_1",  Wait},
    {"tuto_townup_2",  Spot,     "townUpOk",         kTip},
    {"tuto_townup_3",  Spot,     "plotF3",           kTip},
    {"tuto_townup_4",  Spot,     "leftArrow",        kTip},
    {"tuto_townup_5",  Spot,     "buyButton",        kTip},
    {"tuto_townup_6",  Spot,     "closeButton"},
    {"tuto_townup_7",  Wait,     "",                 kTip},
    {"tuto_townup_8",  Anywhere, "",                 kTip},
};
// clang-format on

Point bodyOf(std::string_view code)
{
    // Touches are aimed at 30 less in y than the animal's own position: an animal at (200, 300) is
    // touched at (200, 270).
    return cageAnimal(code).position() + Point{0, -30};
}

// Makes one touch at most, and may make none: a Spot row whose pointer can't be reached yet is
// left for the next try. Outside the contest, a Wait row also does nothing unless there is an exit
// prompt or a reachable pointer.
void touchOnce(Driver& game, const Lesson& lesson)
{
    // The order matters. An exit prompt is cancelled first, before the step gets its touch. A
    // reachable tutorialSpot comes next and goes before the row's own answer, so the target of a
    // Spot row is never read here. In the contest the centre is tapped for Wait and Spot rows too,
    // so that the match goes on.
    if (game.find("exitCancel"))
        game.tap("exitCancel");
    else if (const Node* spot = game.find("tutorialSpot"); spot && game.reach(*spot))
        game.tap(*spot);
    else if (lesson.answer == Animal)
        game.tap(bodyOf(lesson.target));
    else if (lesson.answer == Drag)
        game.drag(spots::kCageToolCentre, bodyOf(lesson.target), 0.05);
    else if (lesson.answer == Anywhere || game.state().screen == ScreenKey::kContest)
        game.tap(kStageCentre);
}

} // namespace

std::span<const Lesson> tutorialLessons()
{
    // The table has static storage, so the span and the references into it stay valid for the
    // whole run.
    return kLessons;
}

const Lesson& presentLesson(const Driver& game)
{
    const std::string_view step = game.game().getTutorialType();
    // Steps are compared by their full names, so "tuto_farm_3" does not match the row
    // "tuto_farm_3_1".
    const Lesson* lesson = std::ranges::find(kLessons, step, &Lesson::step);
    if (lesson == std::end(kLessons))
        throw std::runtime_error(fmt::format("the tutorial is at no known step: '{}'", step));
    // Answers the row itself and not a copy; answerLesson() tells steps apart by its address.
    return *lesson;
}

void answerLesson(Driver& game)
{
    constexpr double kPause = 0.2;
    const Lesson& lesson = presentLesson(game);
    // The row is looked up before the layer is checked, so the game's step must be in the table
    // even when the layer has just closed.
    const auto answered = [&] { return &presentLesson(game) != &lesson || !game.isOpen("TutorialSp"); };
    // 180 seconds in pauses of 0.2 make 900 tries. The touch is repeated because an early one may
    // come before the control can take it.
    for (int tries = static_cast<int>(std::ceil(kLongestStep / kPause)); tries > 0; --tries) {
        touchOnce(game, lesson);
        if (game.waitUntil(answered, kPause))
            return;
    }
    // Every try is used up. The same condition goes to await with no time left, so that giving up
    // is reported under this description.
    game.await("the tutorial to move on", answered, 0);
}

void playTutorialTo(Driver& game, std::string_view step)
{
    // The step is compared before the layer is checked, so a game that is already there gets no
    // touch. A name that never comes up plays the tutorial to its end and then throws.
    while (presentLesson(game).step != step) {
        if (!game.isOpen("TutorialSp"))
            throw std::runtime_error(fmt::format("the tutorial ended before {}", step));
        answerLesson(game);
    }
}

void finishTutorial(Driver& game)
{
    // Returns at once if the layer is not open.
    while (game.isOpen("TutorialSp"))
        answerLesson(game);
}

} // namespace mirrowen::test
