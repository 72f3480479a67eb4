#include "game/objects/PriceTag.h"

#include "game/main/Assets.h"
#include "game/main/Const.h"

namespace mirrowen {

namespace {

constexpr int kPlaces = 9;
constexpr double kMarkPerDigitHeight = 1.35;
constexpr double kGap = 2;

} // namespace

PriceTag::PriceTag(double room, NumObj::Style style)
    : room_(room), line_(add()), mark_(line_.add<Mark>(Assets::getPopup1(), "buyMark")),
      number_(line_.place<NumObj>({0, 0, Anchor::Left}, kPlaces, style, NumObj::LEFT))
{
    setTouchable(false);
    setPrice(Const::PRICE_GOLD, 0);
}

void PriceTag::setPrice(int kind, std::int64_t amount)
{
    mark_.show(kind);
    mark_.setScale(number_.height() * kMarkPerDigitHeight / mark_.frame().size.height);
    mark_.setX(mark_.width() / 2);

    number_.setNum(amount);
    number_.setVisible(kind != Const::PRICE_MAX);
    number_.setX(mark_.width() + kGap);

    const double length = number_.visible() ? number_.x() + number_.shownBounds().width : mark_.width();
    line_.setPivot(length / 2, 0);
    line_.setScale(std::min(1.0, room_ / length));
}

} // namespace mirrowen
