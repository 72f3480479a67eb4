// A currency mark and an amount, together centred on the origin: the face of a buy button, or a reward.
// It takes no touches, and shrinks rather than grow wider than its room.
#pragma once

#include "game/objects/Mark.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

class PriceTag : public Node {
public:
    explicit PriceTag(double room, NumObj::Style style = NumObj::PWS);

    // The kind is one of Const::PRICE_. With PRICE_MAX the mark stands alone.
    void setPrice(int kind, std::int64_t amount);
    std::int64_t amount() const { return number_.num(); }

protected:
    // The number's spare places would make the button that carries the tag wider than it looks.
    bool boundsIncludeChildren() const override { return false; }

private:
    double room_;
    Node& line_;
    Mark& mark_;
    NumObj& number_;
};

} // namespace mirrowen
