// An experience bar, centred on the origin's x with its top at y 0. A pale fill jumps to a gain and the bright one
// catches up; a level-up runs it full, flashes and empties it. A blue layer marks a special state.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class BarObj : public Node {
public:
    enum BarSize { SIZE_S, SIZE_M }; // 68 x 16 and 300 x 30
    enum class Move { Animated, LevelUp, Instant };

    explicit BarObj(BarSize size = SIZE_S);

    // A level-up ignores the fraction. An animated move always takes the blue off.
    void setBar(double fraction, Move move = Move::Animated, bool blue = false);

private:
    struct Kind;

    static const Kind& kindOf(BarSize size);
    Node& addLayer(int frame, std::string name);
    void setFills(double fraction);
    void endLevelUp(bool blue);

    const Kind& kind_;
    Ref<Node> lowerFill_;
    Ref<Node> upperFill_;
    Ref<Node> blue_;
    Ref<Node> glow_;
    bool levellingUp_ = false;
};

} // namespace mirrowen
