/*
 * Builds a strip of four numbers and a period picture once, then fades it in or out with the mode.
 * setStatusMode stores the mode before it calls update, which reads it and refills the fields from
 * the selected animal. Outside animal mode, or with no animal selected, update leaves the old
 * values, so the strip does not change while it fades.
 */
#include "game/objects/farm/RoomStatusObj.h"

#include "engine/display/Clip.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/main/Assets.h"
#include "game/views/AnimalAniView.h"

namespace mirrowen {

namespace {

constexpr double kLineY = 25;
constexpr int kStatPlaces = 4;
constexpr int kGoldPlaces = 5;
constexpr double kPeriodGap = 2;
constexpr double kFadeTime = 0.2;

} // namespace

RoomStatusObj::RoomStatusObj()
{
    const Atlas& atlas = Assets::getFarm();
    add<Image>(atlas.frame("charInfoBgB0000"));
    power_ = addNumber("power", 45, kStatPlaces, NumObj::LEFT);
    energy_ = addNumber("energy", 133, kStatPlaces, NumObj::LEFT);
    speed_ = addNumber("speed", 221, kStatPlaces, NumObj::LEFT);
    gold_ = addNumber("goldPerPeriod", 314, kGoldPlaces, NumObj::RIGNT);
    // Placed from the right edge of gold_, which must therefore exist first.
    period_ = place<Clip>({gold_->bounds().right() + kPeriodGap, kLineY, Anchor::Left},
                          atlas.frames(tr("goldInfoTxtK", "goldInfoTxtE", "goldInfoTxtJ")));
    setName("animalStatus");
    setTouchable(false);
    setAlpha(0);
}

NumObj& RoomStatusObj::addNumber(std::string name, double x, int places, NumObj::Align align)
{
    auto& number = place<NumObj>({x, kLineY, Anchor::Left}, places, NumObj::GWSS, align);
    number.setName(std::move(name));
    return number;
}

void RoomStatusObj::setStatusMode(InFarmView::StatusMode mode)
{
    mode_ = mode;
    tween(kFadeTime).alpha(mode == InFarmView::ANIMAL_MODE ? 1 : 0);
    update();
}

void RoomStatusObj::update()
{
    const auto& animals = AnimalMgr::getInstance();
    const auto selected = animals.getSelectedAnimal();
    if (mode_ != InFarmView::ANIMAL_MODE || !selected)
        return;

    const AnimalPtr animal = selected->getAnimalData();
    // A level 0 animal is shown with default Stats, and its own total is not asked for.
    const Stats stats = animal->lv() == 0 ? Stats{} : animal->getTotalStatus();
    power_->setNum(stats.power);
    energy_->setNum(stats.energy);
    speed_->setNum(stats.speed);
    gold_->setNum(animals.getAnimalMaxGold(animal->lv()));
    period_->setCurrentFrame(AnimalMgr::getStarFrame(animal->lv()));
}

} // namespace mirrowen
