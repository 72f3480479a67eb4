#include "game/objects/StatusObj.h"

#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr int kPlaces = 4;
constexpr double kValueRoom = 32; // up to the arrow
constexpr int kUpFrame = 0;
constexpr int kDownFrame = 1;

} // namespace

StatusObj::StatusObj(Type type)
{
    setTouchable(false);
    if (type == TYPE_ROW) {
        add<Image>(Assets::getPopup1().frame("statBgS0000"));
        power_ = addLine({50, 13}, {82, 9}, {98, 12});
        energy_ = addLine({170, 13}, {202, 9}, {218, 12});
        speed_ = addLine({285, 13}, {317, 9}, {333, 12});
    } else {
        power_ = addLine({0, 0}, {34, -5}, {51, -1});
        energy_ = addLine({0, 26}, {34, 21}, {51, 25});
        speed_ = addLine({0, 52}, {34, 47}, {51, 51});
    }
    init({});
}

StatusObj::Line StatusObj::addLine(Point value, Point arrow, Point amount)
{
    Line line{place<NumObj>({value.x, value.y}, kPlaces, NumObj::PBSS, NumObj::LEFT),
              add<Mark>(Assets::getPopup1(), "updnArrow"),
              place<NumObj>({amount.x, amount.y}, kPlaces, NumObj::PSS, NumObj::LEFT),
              place<NumObj>({amount.x, amount.y}, kPlaces, NumObj::PRS, NumObj::LEFT)};
    line.arrow->show(kUpFrame);
    line.arrow->setPosition(arrow + line.arrow->pivot());
    return line;
}

void StatusObj::init(const Stats& values)
{
    power_.showValue(values.power);
    energy_.showValue(values.energy);
    speed_.showValue(values.speed);
    initSub({});
}

void StatusObj::initSub(const Stats& differences)
{
    power_.showDifference(differences.power);
    energy_.showDifference(differences.energy);
    speed_.showDifference(differences.speed);
}

void StatusObj::Line::showValue(int number) const
{
    value->setNum(number);
    value->setScaleX(std::min(1.0, kValueRoom / value->shownBounds().width));
}

void StatusObj::Line::showDifference(int difference) const
{
    arrow->showIf(difference != 0, difference > 0 ? kUpFrame : kDownFrame);
    increase->setVisible(difference > 0);
    increase->setNum(difference);
    decrease->setVisible(difference < 0);
    decrease->setNum(-difference);
}

} // namespace mirrowen
