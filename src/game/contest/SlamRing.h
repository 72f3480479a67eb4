// The pushing match's world as it is seen and heard: the arena, the three animals, the items and the knocks.
// The camera moves it as a whole, and it takes no touches.
#pragma once

#include "game/contest/SlamMatch.h"
#include "game/contest/obj/HitSparks.h"

namespace mirrowen {

class SlamFigure;
class SlamItemSprite;

class SlamRing : public Node {
public:
    SlamRing(SlamMatch& match, const BySide<std::string>& nicks);

    void follow(); // puts everything where the match has it
    void ctlDepth();

    SlamFigure& figure(int side) const { return *figures_.at(side); }

private:
    void addSprite(SlamItem& item);
    void showKnock(SlamMatch::Knock knock, Point at);

    const SlamMatch& match_;
    Ref<Node> ground_; // whatever stands, in depth order
    Ref<Node> air_;    // rubies and coins in flight
    BySide<Ref<SlamFigure>> figures_;
    std::vector<Ref<SlamItemSprite>> sprites_;
    HitSparks sparks_;
};

} // namespace mirrowen
