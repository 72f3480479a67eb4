// FarmSpMgr: entering and leaving, the frame step, the animals and the droppings.
#include "game/objects/farm/FarmSpMgr.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/AnimalAni.h"
#include "game/objects/farm/CoinObj.h"
#include "game/objects/farm/PooObj.h"
#include "game/screens/InFarm.h"
#include "game/views/Views.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr int kSortPeriod = 10; // frames
constexpr Point kPooFloatOffset{0, -40};
constexpr Point kPooBurstOffset{0, -20};
constexpr double kPooBurstTime = 0.1;

// Of two actors on one row, the left one is in front.
bool isBehind(const Node& one, const Node& other)
{
    // Rows are whole pixels, and the smaller key is drawn first. At (100, 400) and (200, 400) the
    // keys are (400, -100) and (400, -200), so the right actor sorts first and the left one covers
    // it.
    const auto depth = [](const Node& actor) { return std::pair(std::lround(actor.y()), -std::lround(actor.x())); };
    return depth(one) < depth(other);
}

// The position comes first because the scale follows from y: 0.8 at the floor's back edge (320),
// 1.02 at its front edge (540).
void standAtRandom(Node& actor)
{
    actor.setPosition(FarmRules::randomFloorPoint(rng()));
    actor.setScale(FarmRules::scaleAt(actor.y()));
}

} // namespace

// The wait is drawn here and not in init, so it carries over from one visit to the next instead of
// starting afresh.
FarmSpMgr::FarmSpMgr()
{
    views().farmSpMgr = *this;
    initFever();
}

// The order matters. ctlSp_ and cage_ must be set before updateFarmAnimal, which makes nothing
// without them, and overSp_ is added after ctlSp_ so that coins in the air are drawn above the
// actors. The frame handler is connected last, once the scene is complete.
void FarmSpMgr::init(InFarm& screen, Node& holder)
{
    screen_ = screen;
    cage_ = TownMgr::getInstance().nowTownData;
    feverT_ = 0;
    cnt_ = 0;
    ctlSp_ = holder.add();
    overSp_ = holder.add();
    overSp_->setTouchable(false);
    pooBurst_ = Assets::addEmitter(holder, Particles::Poo, "eatPS0000");

    auto& animals = AnimalMgr::getInstance();
    animals.resetFarmAnimalAni();
    AniMgr::getInstance().resetTempFactory();
    updateFarmAnimal();
    if (!DataMgr::getInstance().tutoFlag) {
        chkFarmPoo();
        makeAngels();
    }
    animals.chkInitAct();

    openPurse();
    ctlFarmDepth();
    holder.onFrame(*this, [this] { enterHandler(); });
}

// Does nothing without a scene, so a second call is harmless. The purse is closed first, while the
// coins still stand in the scene; that also empties vCoin_, which leaves just the idle queue to
// clear below.
void FarmSpMgr::destroy()
{
    if (!ctlSp_)
        return;
    closePurse();
    releaseOwned();
    for (const auto& sprite : AnimalMgr::getInstance().getFarmAnimalAni())
        removeAnimal(sprite);
    AniMgr::getInstance().resetTempFactory();

    // A finger that is still down keeps its nodes alive, so the references are dropped by hand.
    ctlSp_->parent()->removeChildren();
    ctlSp_.reset();
    feverAngel_.reset();
    eventAngel_.reset();
    vCoinQ_.clear();
    cage_.reset();
}

void FarmSpMgr::enterHandler()
{
    // The cast is unchecked, so whatever is added to ctlSp_ must be an AniSprite, landed coins
    // included.
    for (const auto& child : ctlSp_->children()) {
        auto& actor = static_cast<AniSprite&>(*child);
        actor.act();
        if (actor.roams())
            actor.setScale(FarmRules::scaleAt(actor.y()));
    }
    for (const auto& coin : vCoin_)
        coin->update();
    // init has sorted once already, so the first sort here can wait until frame 10. The same
    // counter times the event angel.
    if (++cnt_ % kSortPeriod == 0)
        ctlFarmDepth();
    stepAngels();
    // FeverObj puts its effects on this same clock, so this call moves them too.
    AnimationClock::shared().advance();
}

void FarmSpMgr::ctlFarmDepth()
{
    ctlSp_->sortChildren(isBehind);
}

Ref<AnimalAniView> FarmSpMgr::makeAnimal(const AnimalPtr& animal)
{
    // The scene is tested first because cage_ is null whenever ctlSp_ is. Callers must expect an
    // empty reference.
    if (!ctlSp_ || animal->farmIdx() != cage_->idx)
        return {};
    const bool baby = animal->lv() <= AnimalRules::kLastBabyLevel;
    auto& sprite = ctlSp_->add<AnimalAni>(*screen_, baby, animal);
    standAtRandom(sprite);

    auto& animals = AnimalMgr::getInstance();
    animals.makeFarmAnimalAni(sprite);
    if (animals.getSelectedAnimal())
        sprite.showLevelUi(true);
    return sprite;
}

void FarmSpMgr::removeAnimal(Ref<AnimalAniView> sprite)
{
    AnimalMgr::getInstance().removeFarmAnimalAni(std::move(sprite));
}

// Compares sprites with residents by idx and changes only the difference, so an animal that stays
// keeps its sprite and its place. With sprites 3 and 5 and residents 5 and 8, it removes 3 and
// makes 8.
void FarmSpMgr::updateFarmAnimal()
{
    if (!ctlSp_)
        return;
    auto& animals = AnimalMgr::getInstance();
    const AnimalList residents = animals.getFarmAnimalData(cage_->idx);
    screen_->setNowAnimalNum(static_cast<int>(residents.size()));

    for (const auto& sprite : animals.getFarmAnimalAni())
        if (std::ranges::count(residents, sprite->getAnimalData()->idx, &AnimalData::idx) == 0)
            removeAnimal(sprite);
    for (const AnimalPtr& resident : residents)
        if (!animals.getAnimalAniAsData(*resident))
            makeAnimal(resident);
}

void FarmSpMgr::chkFarmPoo()
{
    const AnimalList residents = AnimalMgr::getInstance().getFarmAnimalData(cage_->idx);
    // An empty cage, or one whose animals are all at level 0, gets no droppings.
    if (std::ranges::none_of(residents, [](const AnimalPtr& animal) { return animal->lv() > 0; }))
        return;

    const std::int64_t away = BoardMgr::getInstance().getSvrTime() - DataMgr::getInstance().updt;
    for (int left = FarmRules::pooCount(away, rng()); left > 0; --left) {
        auto& poo = ctlSp_->add<PooObj>();
        standAtRandom(poo);
        poo.onTouch(*this, [this, &poo](const TouchEvent& event) {
            if (event.began())
                pickUp(poo);
        });
    }
}

// The dropping is removed last, since its position places both the popup and the burst. Moving
// updt to the present makes the next absence count from this pickup at the earliest.
void FarmSpMgr::pickUp(PooObj& poo)
{
    auto& player = DataMgr::getInstance();
    screen_->showPlusItem(Const::TOWN_POP_GOLD, InGameConst::GOLD_POO, poo.position() + kPooFloatOffset);
    player.incUserGold(InGameConst::GOLD_POO, true);
    player.updt = BoardMgr::getInstance().getSvrTime();

    if (pooBurst_) {
        pooBurst_->setSource(poo.position() + kPooBurstOffset);
        pooBurst_->start(kPooBurstTime);
    }
    playSound(Sounds::SOUND_POO);
    poo.removeFromParent();
}

} // namespace mirrowen
