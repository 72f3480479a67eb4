/*
 * Pairs a plate with a number of at most two places, and shows or hides them as one.
 */
#include "game/objects/LevelMark.h"

namespace mirrowen {

namespace {

constexpr int kPlaces = 2;

} // namespace

LevelMark::LevelMark(const Atlas& atlas, std::string_view plate, NumObj::Style style, NumObj::Align align)
    : plate_(add<Mark>(atlas, plate)), number_(place<NumObj>({0, 0, Anchor::Centre}, kPlaces, style, align))
{
    plate_.show();
    if (align == NumObj::LEFT) {
        // Centres the pair as a whole. With a plate 20 wide and a number field 30 wide, the
        // plate's middle goes to -15 and the number's to 10, so together they span -25 to 25.
        plate_.setX(-number_.width() / 2);
        number_.setX(plate_.width() / 2);
    }
    setTouchable(false);
    hide();
}

void LevelMark::show(int lv, int plateFrame)
{
    plate_.show(plateFrame);
    setLv(lv);
    setVisible(true);
}

} // namespace mirrowen
