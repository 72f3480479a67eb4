// A level number on its plate, centred on the origin: the habitat-coloured badge of an animal, or an item's "Lv.".
// It starts hidden and takes no touches.
#pragma once

#include "game/objects/Mark.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

class LevelMark : public Node {
public:
    // A CENTER number stands on the plate, and a LEFT one follows it.
    LevelMark(const Atlas& atlas, std::string_view plate, NumObj::Style style, NumObj::Align align);

    void show(int lv, int plateFrame = 0);
    void hide() { setVisible(false); }

    int lv() const { return static_cast<int>(number_.num()); }
    void setLv(int lv) { number_.setNum(lv); }

private:
    Mark& plate_;
    NumObj& number_;
};

} // namespace mirrowen
