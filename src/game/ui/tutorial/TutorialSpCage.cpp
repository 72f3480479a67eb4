// The tutorial's script inside the house cage: care, feeding and the first evolution.
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InFarm.h"
#include "game/ui/PopEvol.h"
#include "game/ui/PopNewInfo.h"
#include "game/ui/TutorialSp.h"

namespace mirrowen {

using namespace tutorial;
using namespace spots;
using namespace Sounds;

namespace {

// Passed on when the player touches kEvolChoice1, so this number and that spot must mean the same
// choice.
constexpr int kDogChoice = 1;      // the first choice is to pay in rubies
// As promptY it lifts the first step's prompt well above 765, where TouchPrompt puts a label
// without the guide.
constexpr double kOverFloor = 530; // the foot of the screen is its row of buttons

} // namespace

// Writes the steps from entering the cage to healing the dog. Only the script is made here; its
// lambdas run later, step by step. The first step must fill animalA_ and animalB_, because later
// steps here and in the feeding and evolution chapters use them.
void TutorialSp::writeCare()
{
    auto& cage = game_.getScreen<InFarm>();
    // Runs when the first step begins, not when the script is written, so it finds the sprites of
    // the cage as it is then. The first must be the dog and the second the cat, and at() throws if
    // there are fewer than two.
    const auto meetAnimals = [this] {
        const auto sprites = AnimalMgr::getInstance().getFarmAnimalAni();
        animalA_ = *AnimalAni::of(sprites.at(0));
        animalB_ = *AnimalAni::of(sprites.at(1));
    };
    const auto dogFallsIll = [this] { animalA_->startNeedAct(AnimalAni::NEED_DRUG, true); };
    // Holds the address of the member, not its value, because the dog is not yet known while the
    // script is written. The lambdas capture the screen that cage refers to, so they stay valid
    // after this function returns.
    const Drag medicineToDog{
        .animal = &animalA_,
        .grabs = [&cage](const Touch& touch) { return cage.chkHitNeedObj(touch); },
        .forward = [&cage](const Touch& touch) { cage.needTouchAct(touch); },
    };

    // clang-format off
    chapter({
        {.key = "tuto_farm_1", .tip = Tip::Drop, .begin = meetAnimals, .ask = AnyTouch{.promptY = kOverFloor},
         .endsTip = true, .sound = SOUND_CLICK},
        {.key = "tuto_farm_2", .tip = Tip::Drop, .begin = [this] { animalA_->actTuto1(); },
         .ask = AnimalTouch{&animalA_},
         .endsTip = true, .sound = SOUND_ANIMAL_DOG_M_0, .act = [this] { animalA_->getAnimalGold(); }, .next = 1.0},
        {.key = "tuto_farm_3", .tip = Tip::Drop, .begin = dogFallsIll,
         .ask = Spot{.area = kCageNextTool, .pointer = Point{340, 590}, .chime = false},
         .act = [&cage] { cage.changeNeedObj(1); }},
        {.key = "tuto_farm_3_1", .ask = medicineToDog, .next = Cue::Game},
        {.key = "tuto_farm_3_2", .tip = Tip::Clear, .next = 1.0},
    });
    // clang-format on
}

// Feeding takes two gestures: a touch sends the feed, then the feed box is dragged to the cat.
// sendFeedToAnimal is given no animal, so the step before it selects the cat. This chapter needs
// animalB_ from the first step of the care chapter.
void TutorialSp::writeFeeding()
{
    auto& cage = game_.getScreen<InFarm>();
    // The member is read at each touch through this; a copy made here would keep whatever animalB_
    // held while the script was written.
    const Drag feedBoxToCat{
        .animal = &animalB_,
        .grabs = [&cage](const Touch& touch) { return cage.chkHitFeedObj(touch); },
        .forward = [this, &cage](const Touch& touch) { cage.feedTouchAct(touch, animalB_); },
    };

    // clang-format off
    chapter({
        {.key = "tuto_farm_4", .tip = Tip::Drop, .ask = AnimalTouch{&animalB_},
         .sound = SOUND_ANIMAL_CAT_M_0, .act = [this] { AnimalMgr::getInstance().selectFarmAnimal(animalB_); }},
        {.key = "tuto_farm_4_1", .ask = Spot{.area = kCageAction, .pointer = Point{388, 684}, .chime = false, .spotlight = false, .repeats = true},
         .act = [&cage] { cage.sendFeedToAnimal(); }, .next = Cue::Game},
        {.key = "tuto_farm_4_2", .tip = Tip::Clear, .next = 1.0},
        {.key = "tuto_farm_4_3", .tip = Tip::Drop, .ask = feedBoxToCat, .next = Cue::Game},
        {.key = "tuto_farm_4_4", .tip = Tip::Clear, .next = 2.0},
    });
    // clang-format on
}

// Opens the popup for the cat, picks the choice, starts the evolution and closes the reveal before
// it leaves for the town, where the walk goes on.
void TutorialSp::writeEvolution()
{
    // Fetched before the first step shows it, so the popup must stay the same object until the
    // chapter has ended.
    auto& evolution = game_.getCustomPopup<PopEvol>();

    // clang-format off
    chapter({
        {.key = "tuto_farm_5", .tip = Tip::Drop, .ask = Spot{.area = kCageAction, .pointer = Point{388, 684}, .chime = false},
         .act = [this] { game_.showCustomPopup(Const::POPUP_EVOL, Ref<AnimalAniView>(animalB_)); }},
        {.key = "tuto_farm_5_1", .ask = Spot{.area = kEvolChoice1, .pointer = Point{190, 460}, .chime = false},
         .endsTip = true, .act = [&evolution] { evolution.updateSelectBox(kDogChoice); }, .next = 0.5},
        {.key = "tuto_farm_6", .tip = Tip::Drop, .ask = Spot{.area = kEvolButton, .pointer = Point{240, 590}, .chime = false},
         .endsTip = true, .act = [&evolution] { evolution.actTuto1(); }, .next = Cue::Reveal},
        {.key = "tuto_farm_7", .tip = Tip::Drop, .ask = Spot{.area = kRevealOk, .pointer = Point{165, 597}, .spotlight = false},
         .endsTip = true, .act = [this] { game_.getCustomPopup<PopNewInfo>().hide(); }, .next = 0.5},
        {.key = "tuto_farm_8", .ask = Spot{.area = kCageBack, .pointer = Point{45, 80}, .from = From::Right},
         .act = [this] { game_.changeScreen(ScreenKey::kFarm, ScreenKey::kTown); }, .next = Cue::Game},
    });
    // clang-format on
}

} // namespace mirrowen
