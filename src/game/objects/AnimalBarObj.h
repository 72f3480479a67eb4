// The level bar that floats over an animal: its grade, its level on a badge in its habitat's colour, and the feeding
// bar, which turns blue at every tenth level. It is centred on the origin's x, with the bar's top at y 0.
#pragma once

#include "game/objects/BarObj.h"
#include "game/objects/LevelMark.h"

namespace mirrowen {

class AnimalData;

class AnimalBarObj : public Node {
public:
    AnimalBarObj();

    void init(const AnimalData& animal);
    void setLv(int lv) { level_.setLv(lv); }

    // Set the level first: the number on show decides on the blue.
    void setBar(double fill, BarObj::Move move = BarObj::Move::Animated);

private:
    BarObj& bar_;
    LevelMark& level_;
    Mark& grade_;
};

} // namespace mirrowen
