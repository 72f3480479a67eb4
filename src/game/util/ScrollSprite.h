// The game's one scrolling list: a row or column of items in a window, dragged by a finger or turned by the mouse
// wheel. It coasts on after the release, springs back from beyond its ends, and makes the items out of sight
// transparent.
//     list.initData({.window = {0, 0, 430, 460}, .direction = ScrollSprite::COL});
//     for (...) rows_.push_back(list.addItem<Row>(...));
//     list.update(ScrollSprite::Scroll::Reset, ScrollSprite::Items::Stack);
#pragma once

#include "game/util/Tap.h"

namespace mirrowen {

class ScrollSprite : public Node {
public:
    enum Direction { ROW, COL };
    enum class Scroll { Reset, Keep }; // back to the start, or stay
    enum class Items { Leave, Stack }; // where the owner put them, or one after the other

    // Rectangles are in the list's own coordinates.
    struct Layout {
        Rect window;
        Direction direction = ROW;
        std::optional<double> spacing; // from one stacked item to the next; without it, the item's own size
        bool clip = true;
        std::optional<Rect> culling = window; // items outside it get opacity 0, and the others 1
    };

    ScrollSprite();
    explicit ScrollSprite(const Layout& layout) : ScrollSprite() { initData(layout); }

    // Starts afresh, without items.
    void initData(const Layout& layout);
    void disposeData();

    // Appends an item at the origin. Call update() once the items are there.
    template <class T = Node, class... Args>
    T& addItem(Args&&... args)
    {
        return sp_.add<T>(std::forward<Args>(args)...);
    }

    const std::vector<std::shared_ptr<Node>>& items() const { return sp_.children(); }

    // Measures the items again, hidden ones too: keep spare items at the origin. Stacking leaves the first in place.
    void update(Scroll scroll = Scroll::Reset, Items items = Items::Leave, std::optional<Rect> newWindow = {});

    // Between these two it answers to touches and the wheel, and moves.
    void init(Scroll scroll = Scroll::Reset);
    void destroy();

    // The content's offset: 0 at the start, dragMin() at the end. From beyond those it springs back.
    double spPos() const { return along(sp_.position()); }
    void setSpPos(double position);
    double dragMin() const { return dragMin_; }

    bool drag() const { return finger_.has_value(); }
    void chkRealVisible();

    Signal<Node&> itemTapped;

protected:
    // The whole window while it moves, gaps between the items included.
    bool wheelAreaContains(Point local) const override;

private:
    double along(Point point) const { return layout_.direction == ROW ? point.x : point.y; }
    double along(const Rect& rect) const { return along(Point{rect.width, rect.height}); }
    void setAlong(Node& node, double position) const;
    void stackItems();
    void stop(Scroll scroll);

    void followTouch(const TouchEvent& event);
    void turnWheel(double notches);
    double rowExtent() const;
    void reportTap(Point at);
    void step();
    void springTo(double bound);
    void coast();

    Node& sp_;
    Layout layout_;
    std::optional<int> finger_;
    Point startPoint_;
    double dragSpeed_ = 0; // pixels a frame
    double dragBack_ = 0;  // the position in the last frame of the drag
    double dragMin_ = 0;
};

} // namespace mirrowen
