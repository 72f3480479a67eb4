// An animal's box in the park and the contest entry. While the animal rests, it counts down and offers a button that
// asks, through the message box, whether to end the rest for rubies.
#pragma once

#include "game/objects/ClockObj.h"
#include "game/objects/ListBox.h"

namespace mirrowen {

class ItemBoxA : public ListBox {
public:
    enum Pos { POS_TEAM, POS_LIST }; // only for its owner to ask

    explicit ItemBoxA(Pos pos);

    void initAnimal(AnimalPtr animal); // null empties the box
    void update();                     // refreshes the countdown
    void selectBox(bool selected) { updateBg(selected ? BG_SELECTED : BG_NORMAL); }

    Pos pos() const { return pos_; }
    std::int64_t leftT() const { return leftT_; } // as last computed; the animal is free at 0 or below

private:
    void showRest();
    void offerToEndRest() const;

    Pos pos_;
    std::int64_t leftT_ = 0;
    Ref<Node> rest_;
    Ref<ClockObj> countdown_;
};

} // namespace mirrowen
