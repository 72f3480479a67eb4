#include "game/objects/PlusItemNum.h"

#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr int kPlaces = 6;
constexpr Placement kNumberPlace{54, 10};
constexpr double kRiseTime = 0.6;
constexpr double kRiseHeight = 60;
constexpr double kStartOpacity = 2; // above 1, so that the fade begins late

} // namespace

PlusItemNum::PlusItemNum(Type type)
    : icon_(add<Clip>((type == TYPE_TOWN ? Assets::getTown() : Assets::getFarm()).frames("itemIcon"))),
      number_(place<NumObj>(kNumberPlace, kPlaces, type == TYPE_TOWN ? NumObj::TWB : NumObj::FWB, NumObj::LEFT))
{
    setTouchable(false);
    setAlpha(0);
}

void PlusItemNum::setData(int iconFrame, std::int64_t value, double x, double y)
{
    icon_.setCurrentFrame(iconFrame);
    number_.setNum(value);
    setPivot((number_.x() + number_.shownBounds().right()) / 2, icon_.height() / 2);
    setPosition(x, y);
    setAlpha(kStartOpacity);
    tween(kRiseTime).y(y - kRiseHeight).alpha(0);
}

} // namespace mirrowen
