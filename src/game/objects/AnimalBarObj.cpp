/*
 * Places a feeding bar, a level badge and a grade mark, and lets the badge's number decide the
 * bar's colour. init() sets the grade and the level but leaves the bar as it was, so setBar() has
 * to follow it.
 */
#include "game/objects/AnimalBarObj.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr Placement kBarPlace{11, 0};
constexpr Placement kBadgePlace{-31, 8};
constexpr Placement kGradePlace{-31, -17};
constexpr double kGradeScale = 0.7;

} // namespace

AnimalBarObj::AnimalBarObj()
    : bar_(place<BarObj>(kBarPlace, BarObj::SIZE_S)),
      level_(place<LevelMark>(kBadgePlace, Assets::getAnimalAddonC(), "charLvBg", NumObj::ASS, NumObj::CENTER)),
      grade_(place<Mark>(kGradePlace, Assets::getAnimalAddonC(), "gradeMark"))
{
    setTouchable(false);
    grade_.setScale(kGradeScale);
}

void AnimalBarObj::init(const AnimalData& animal)
{
    grade_.show(AnimalRules::getGradeFrame(animal.grade));
    level_.show(animal.lv(), animal.areaNum());
}

void AnimalBarObj::setBar(double fill, BarObj::Move move)
{
    // With tiers of ten levels, 20 leaves no remainder and asks for blue, while 21 does not.
    bar_.setBar(fill, move, level_.lv() % AnimalRules::kTierLevels == 0);
}

} // namespace mirrowen
