// The end of the tutorial's script: a walk, a contest, the sea cage, and the hand-over to the real account.
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InContest.h"
#include "game/screens/InTown.h"
#include "game/ui/PopContest.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopPark.h"
#include "game/ui/PopTownInfo.h"
#include "game/ui/PopTownUp.h"
#include "game/ui/TutorialSp.h"

namespace mirrowen {

using namespace tutorial;
using namespace spots;
using namespace Sounds;

namespace {

// Has to be enough for a new town level, since the step after it asks for the button of the level
// popup.
constexpr std::int64_t kExpToLevel3 = 40;

// The fourth plot, looked up again at each use; at() throws if the list is shorter. The forest
// cage is entry 2 of the same list and the house cage entry 0.
TownPtr seaCage()
{
    return TownMgr::getInstance().getFarmExData().at(3);
}

} // namespace

// Takes the player through choosing an animal, the walk and its message, then closes the level
// popup and the park. Starting the walk and touching the walker both wait on Cue::Game instead of
// a fixed time, because the park decides when they are over.
void TutorialSp::writePark()
{
    auto& park = game_.getCustomPopup<PopPark>();
    auto& message = game_.getCustomPopup<PopMsg>();
    // The back key closes the message too, and would leave the step waiting on a button that is gone.
    const auto watchMessage = [this, &message] {
        // Looks at the message in every frame, so the step ends however the message was closed.
        // The message must already be visible when the step begins, or the step completes on the
        // next frame.
        onFrame(waiting_, [this, &message] {
            if (!message.visible())
                complete();
        });
    };
    // The pan starts one beat after the park closes, and the step lasts two beats. That leaves the
    // view a beat to reach the contest building before the next chapter asks for a touch on it.
    const auto leavePark = [this, &park] {
        park.hide();
        panTo(TownMgr::getInstance().getContestData(), kBeat);
    };

    // clang-format off
    chapter({
        {.key = "tuto_park_1", .tip = Tip::Drop, .ask = Spot{kTownBuilding, Point{240, 330}},
         .endsTip = true, .act = [&park] { park.init(); }},
        {.key = "tuto_park_2", .tip = Tip::Drop, .ask = Spot{kParkFirstAnimal, Point{80, 510}}, .act = [&park] { park.actTuto1(); }},
        {.key = "tuto_park_3", .tip = Tip::Drop, .ask = Spot{kParkStart, Point{240, 670}},
         .endsTip = true, .act = [&park] { park.actTuto2(); }, .next = Cue::Game},
        {.key = "tuto_park_4", .tip = Tip::Drop, .ask = Spot{kParkWalker, Point{280, 330}},
         .endsTip = true, .act = [&park] { park.actTuto3(); }, .next = Cue::Game},
        {.key = "tuto_park_5", .tip = Tip::Drop, .begin = watchMessage,
         .ask = Spot{.area = kMessageOk, .chime = false, .spotlight = false},
         .sound = SOUND_CLICK, .act = [&message] { message.destroy(); }, .next = kAtOnce},
        {.key = "tuto_park_6", .tip = Tip::Drop, .ask = AnyTouch{}, .sound = SOUND_CLICK, .next = kAtOnce},
        {.key = "tuto_park_7", .tip = Tip::Clear, .ask = Spot{.area = kTownLevelOk, .pointer = Point{160, 600}, .spotlight = false},
         .sound = SOUND_CLICK, .act = [this] { game_.getCustomPopup<PopTownUp>().hide(); }, .next = kAtOnce},
        {.key = "tuto_park_8", .ask = Spot{.area = kParkBack, .pointer = Point{45, 90}, .from = From::Right},
         .sound = SOUND_CLICK, .act = leavePark, .next = 2 * kBeat},
    });
    // clang-format on
}

// Enters an animal through the popup's three acts in their order, then leaves the match to the
// player. The steps around the match wait on Cue::Game, since its length is not known beforehand;
// the last touch ends the contest screen.
void TutorialSp::writeContest()
{
    auto& entry = game_.getCustomPopup<PopContest>();
    // The third act comes first, while the tutorial still takes the touches; after that they are
    // left to the match.
    const auto playMatch = [this, &entry] {
        entry.actTuto3();
        qd_->setTouchable(false); // the match is the player's own
    };

    // clang-format off
    chapter({
        {.key = "tuto_contest_1", .tip = Tip::Drop, .ask = Spot{kTownBuilding, Point{240, 330}},
         .sound = SOUND_CLICK, .act = [this] { game_.showCustomPopup(Const::POPUP_CONTEST); }},
        {.key = "tuto_contest_2", .tip = Tip::Drop, .ask = Spot{kContestFirstAnimal, Point{80, 510}},
         .sound = SOUND_CLICK, .act = [&entry] { entry.actTuto1(); }},
        {.key = "tuto_contest_3", .ask = Spot{kContestApply, Point{390, 450}},
         .sound = SOUND_CLICK, .act = [&entry] { entry.actTuto2(); }},
        {.key = "tuto_contest_4", .ask = Spot{kContestStart, Point{140, 680}},
         .endsTip = true, .sound = SOUND_CLICK, .act = playMatch, .next = Cue::Game},
        {.key = "tuto_contest_5", .ask = Spot{.area = kContestResultOk, .pointer = Point{180, 655}, .spotlight = false},
         .sound = SOUND_CLICK, .act = [this] { game_.getScreen<InContest>().endContest(); }, .next = Cue::Game},
    });
    // clang-format on
}

// Raises the town's level, then uses the new plot. The first step asks for no touch: it grants the
// experience and waits 2.0 for the level popup that the second step closes. One touch on the left
// arrow previews water, and openCage and buyCage are the same helpers that serve the forest cage.
void TutorialSp::writeSeaCage()
{
    // The popup goes before the view moves, with the same timing as on leaving the park: the pan
    // after one beat, the next step after two.
    const auto findNewPlot = [this] {
        game_.getCustomPopup<PopTownUp>().hide();
        panTo(seaCage(), kBeat);
    };

    // clang-format off
    chapter({
        {.key = "tuto_townup_1", .act = [] { DataMgr::getInstance().incTownExp(kExpToLevel3); }, .next = 2.0},
        {.key = "tuto_townup_2", .tip = Tip::Drop, .ask = Spot{.area = kTownLevelOk, .pointer = Point{160, 600}, .spotlight = false},
         .sound = SOUND_CLICK, .act = findNewPlot, .next = 2 * kBeat},
        {.key = "tuto_townup_3", .ask = Spot{kTownBuilding, Point{240, 330}}, .act = [this] { openCage(seaCage()); }},
        {.key = "tuto_townup_4", .ask = Spot{kBuildingLeftArrow, Point{35, 380}},
         .act = [this] { previewHabitat(Const::AREA_WATER); }},
        {.key = "tuto_townup_5", .ask = Spot{kBuildingAction, Point{408, 700}},
         .endsTip = true, .sound = SOUND_BUY, .act = [this] { buyCage(seaCage()); }, .next = 0.5},
    });
    // clang-format on
}

// Closes the building, says goodbye and lets the tutorial go. The last step has Cue::None because
// nothing follows it; what comes next is up to openTownIfFinished.
void TutorialSp::writeFarewell()
{
    // The server is told two steps before the last touch, so its answer may come before or after
    // the player has finished reading.
    const auto handOver = [this] {
        game_.getCustomPopup<PopTownInfo>().hide();
        ConnectMgr::getInstance().endTutorial2();
    };
    // Hiding must come first, since openTownIfFinished does nothing while the tutorial is visible.
    const auto leave = [this] {
        hide();
        openTownIfFinished();
    };

    // clang-format off
    chapter({
        {.key = "tuto_townup_6", .ask = Spot{.area = kBuildingBack, .pointer = Point{45, 90}, .from = From::Below},
         .sound = SOUND_CLICK, .act = handOver},
        {.key = "tuto_townup_7", .tip = Tip::Drop, .sound = SOUND_FEVER, .next = 1.0},
        {.key = "tuto_townup_8", .ask = AnyTouch{.withGuide = true},
         .endsTip = true, .sound = SOUND_CLICK, .act = leave, .next = Cue::None},
    });
    // clang-format on
}

// Notices and attendance wait for both the last touch and the server's answer, which would overwrite their gifts.
void TutorialSp::openTownIfFinished()
{
    // Either condition may be met last, so this has to be asked after each of them. If the last
    // touch comes while tutoFlag is still set, nothing happens here, and the notices wait for
    // another call once the flag is cleared.
    if (!visible() && !DataMgr::getInstance().tutoFlag)
        game_.getScreen<InTown>().chkNotice();
}

} // namespace mirrowen
