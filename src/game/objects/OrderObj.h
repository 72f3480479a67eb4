// The sort control of a list: a button of 112 x 36 that shows the order, and drops down the four to choose from.
// Its owner does the sorting. Add it after whatever the drop-down should cover.
#pragma once

#include "engine/display/Button.h"

namespace mirrowen {

class OrderObj : public Node {
public:
    OrderObj();

    // Between these two it answers to touches. The order is one of Const::ORDER_.
    void init(std::string_view order);
    void hide() { setTouchable(false); }

    Signal<std::string_view> orderChosen; // also when it is the order already on show

protected:
    // The drop-down does not count, so that an anchor places the button.
    std::optional<Rect> contentBounds() const override { return main_.bounds(); }
    bool boundsIncludeChildren() const override { return false; }

private:
    void toggle();
    void choose(std::string_view order);

    Node& dropDown_;
    Button& main_;
};

} // namespace mirrowen
