// AnimalMgr: feeding and evolution.
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ListSearch.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/views/AnimalAniView.h"
#include "game/views/FarmSpMgrView.h"
#include "game/views/GameView.h"
#include "game/views/InFarmView.h"
#include "game/views/Views.h"
#include "platform/Device.h"

namespace mirrowen {
namespace {

constexpr double kBiteEffectDelay = 0.2; // the feed's flight to the animal
constexpr int kTutorialFedLevel = 5;

bool inTutorial()
{
    return DataMgr::getInstance().tutoFlag;
}

void showTutorial(std::string_view step)
{
    if (auto* game = views().game.get())
        game->showTutorial(step);
}

} // namespace

// Takes one bite: the exp rises by one, or, when that would reach FEED_MAX_EAT, it goes back to 0
// and the level rises instead. The data changes at once, while the sprite shows it only after
// kBiteEffectDelay.
void AnimalMgr::eatFeed(Sprite sprite)
{
    if (!sprite)
        return;
    const auto animal = sprite->getAnimalData();
    const bool levelUp = animal->exp() + 1 >= InGameConst::FEED_MAX_EAT;
    if (levelUp) {
        animal->setExp(0);
        animal->setLv(animal->lv() + 1);
        finishLevel(*animal);
        refreshPanelFor(sprite);
    } else {
        animal->setExp(animal->exp() + 1);
        // The feed already spent and the exp gained are saved together, so the two local files
        // agree. The tutorial saves neither.
        if (!inTutorial()) {
            SaveMgr::getInstance().saveUserdataLocal();
            SaveMgr::getInstance().saveAnimalLoacal();
        }
    }
    // The sprite may be gone when the delay ends, so eatFeedAni tests the handle again. levelUp is
    // captured because the exp has been reset by then and no longer tells.
    delayedCall(delayedCalls_, kBiteEffectDelay, [this, sprite, levelUp] { eatFeedAni(sprite, levelUp); });
}

// A new level reaches the local files only once the server has it.
void AnimalMgr::finishLevel(const AnimalData& animal) const
{
    if (!inTutorial())
        ConnectMgr::getInstance().saveOneAnimal(animal);
    else if (animal.lv() == kTutorialFedLevel)
        showTutorial("tuto_farm_4_2");
}

void AnimalMgr::eatFeedAni(Sprite sprite, bool levelUp) const
{
    if (!sprite)
        return;
    sprite->updateLevelUI(true, levelUp);
    sprite->eatAni(levelUp);
}

// Works out the result and changes nothing; applyFeedPlan carries it out. An empty sprite gives a
// default plan.
FeedPlan AnimalMgr::chkEatFeedToEvol(Sprite sprite) const
{
    if (!sprite)
        return {};
    const auto animal = sprite->getAnimalData();
    return planFeeding(animal->gradeNum, animal->lv(), animal->exp(), DataMgr::getInstance().userFeed());
}

void AnimalMgr::eatFeedToEvol(Sprite sprite)
{
    if (!sprite)
        return;
    applyFeedPlan(sprite);
    ConnectMgr::getInstance().saveOneAnimalSync(*sprite->getAnimalData());
    showFedToEvol(sprite);
}

void AnimalMgr::eatFeedToEvolTuto(Sprite sprite)
{
    if (!sprite)
        return;
    applyFeedPlan(sprite);
    showFedToEvol(sprite);
    showTutorial("tuto_farm_4_4");
}

// Planned afresh, because the feed may have changed while the question was open.
void AnimalMgr::applyFeedPlan(Sprite sprite) const
{
    const auto plan = chkEatFeedToEvol(sprite);
    const auto animal = sprite->getAnimalData();
    animal->setLv(plan.lv);
    animal->setExp(plan.exp);
    DataMgr::getInstance().incUserFeed(-plan.feed);
}

void AnimalMgr::showFedToEvol(Sprite sprite) const
{
    eatFeedAni(sprite, true);
    refreshPanelFor(sprite);
    if (auto* farm = views().inFarm.get())
        farm->updateStageFeed();
}

void AnimalMgr::refreshPanelFor(Sprite sprite) const
{
    // Without the test of sprite, an empty handle would equal an empty selection and switch the
    // panel to ANIMAL_MODE with no animal selected.
    if (auto* farm = views().inFarm.get(); farm && sprite && sprite == selected_)
        farm->setStatusMode(InFarmView::ANIMAL_MODE);
}

bool AnimalMgr::isEvolAnimalAni(Sprite sprite)
{
    return sprite && isEvolAnimalData(*sprite->getAnimalData());
}

// The target is left out by its address, so it must be the list's own object; with a copy, the
// animal would be offered as its own material.
AnimalList AnimalMgr::chkEvolMatAnimal(const AnimalData& target) const
{
    return allOf(animals_, [&](const AnimalData& animal) {
        return &animal != &target && !animal.favF && animal.gradeNum == target.gradeNum && animal.lv() == target.lv();
    });
}

void AnimalMgr::actEvolAnimal(int targetIdx, int materialIdx)
{
    auto* scene = views().farmSpMgr.get();
    if (const auto target = getAnimalDataForIdx(targetIdx)) {
        // The sprite is built anew: the level decides its armature and skin.
        if (scene)
            scene->removeAnimal(getAnimalAniAsData(*target));
        target->setLv(target->lv() + 1);
        if (scene)
            scene->makeAnimal(target);
        // raiseCollected is true only for a new record: reaching level 6 saves the book if the
        // kind's maxLv was 5, but not if it was 6 already. In the tutorial it is not even called,
        // so the book stays as it was.
        if (!inTutorial() && raiseCollected(target->code, target->lv()))
            SaveMgr::getInstance().saveCollectdataLocal();
    }
    // The index test keeps an animal from being used up as its own material.
    if (const auto material = getAnimalDataForIdx(materialIdx); material && materialIdx != targetIdx) {
        removeAnimalData(*material);
        // The lookup goes through sprites_ by idx, so it still works after the list has lost the
        // animal.
        if (const auto sprite = getAnimalAniAsData(*material); sprite && scene)
            scene->removeAnimal(sprite);
    }
}

} // namespace mirrowen
