#include "game/util/ScrollSprite.h"

#include "game/util/QorUtil.h"

namespace mirrowen {

namespace {

constexpr double kDragMax = 0;
constexpr double kDecayPerFrame = 0.95;
constexpr double kStopSpeed = 1;
constexpr double kSpringPerFrame = 0.2; // of the gap that is left
constexpr double kSnapGap = 1;
constexpr double kRowRebound = -0.2;

} // namespace

ScrollSprite::ScrollSprite() : sp_(add()) {}

void ScrollSprite::initData(const Layout& layout)
{
    disposeData();
    layout_ = layout;
    update(Scroll::Reset, Items::Leave, layout.window);
}

void ScrollSprite::disposeData()
{
    sp_.removeChildren();
}

void ScrollSprite::update(Scroll scroll, Items items, std::optional<Rect> newWindow)
{
    if (newWindow) {
        layout_.window = *newWindow;
        setClipRect(layout_.clip ? newWindow : std::nullopt);
    }
    if (items == Items::Stack)
        stackItems();
    dragMin_ = std::min(kDragMax, along(layout_.window) - along(sp_.localBounds()));
    if (scroll == Scroll::Reset)
        stop(scroll);
    chkRealVisible();
}

// Some lists are opened again without a destroy() between.
void ScrollSprite::init(Scroll scroll)
{
    sp_.touched.reconnect(*this, [this](const TouchEvent& event) { followTouch(event); });
    sp_.onFrameReplacing(*this, [this] { step(); });
    stop(scroll);
    chkRealVisible();
}

void ScrollSprite::destroy()
{
    sp_.touched.disconnect(*this);
    sp_.enterFrame.disconnect(*this);
    finger_.reset(); // its lift will not be heard
}

void ScrollSprite::setSpPos(double position)
{
    setAlong(sp_, position);
}

void ScrollSprite::chkRealVisible()
{
    if (!layout_.culling)
        return;
    for (const auto& item : items())
        item->setAlpha(item->boundsIn(*this).intersects(*layout_.culling) ? 1 : 0);
}

void ScrollSprite::setAlong(Node& node, double position) const
{
    if (layout_.direction == ROW)
        node.setX(position);
    else
        node.setY(position);
}

void ScrollSprite::stackItems()
{
    for (std::size_t i = 1; i < items().size(); ++i) {
        const Node& previous = *items()[i - 1];
        setAlong(*items()[i], along(previous.position()) + layout_.spacing.value_or(along(previous.bounds())));
    }
}

void ScrollSprite::stop(Scroll scroll)
{
    if (scroll == Scroll::Reset)
        sp_.setPosition(0, 0);
    dragSpeed_ = 0;
    dragBack_ = spPos();
}

void ScrollSprite::followTouch(const TouchEvent& event)
{
    if (const Touch* down = event.began()) {
        finger_ = down->id;
        startPoint_ = down->locationIn(*this);
        stop(Scroll::Keep);
        return;
    }
    const auto touch = std::ranges::find(event.touches(), finger_, &Touch::id);
    if (touch == event.touches().end())
        return;
    if (touch->phase == TouchPhase::Ended) {
        finger_.reset();
        const Point end = touch->locationIn(*this);
        if (!touch->cancelled && QorUtil::getDistance(startPoint_, end) < kTapTravel)
            reportTap(end);
    } else if (touch->phase == TouchPhase::Moved) {
        setSpPos(spPos() + along(touch->movementIn(*this)));
        chkRealVisible();
    }
}

void ScrollSprite::reportTap(Point at)
{
    const auto isTapped = [&](const auto& item) { return item->visible() && item->boundsIn(*this).contains(at); };
    if (const auto found = std::ranges::find_if(items(), isTapped); found != items().end()) {
        const auto item = *found; // NOLINT(performance-unnecessary-copy-initialization): a listener may empty the list
        itemTapped.emit(*item);
    }
}

void ScrollSprite::step()
{
    const double before = spPos();
    if (drag()) {
        dragSpeed_ = before - dragBack_;
        dragBack_ = before;
    } else if (before < dragMin_ || before > kDragMax) {
        springTo(std::clamp(before, dragMin_, kDragMax));
    } else {
        coast();
    }

    dragSpeed_ *= kDecayPerFrame;
    if (std::abs(dragSpeed_) < kStopSpeed)
        dragSpeed_ = 0;

    // A column at rest culls too, so that it follows setSpPos() and rows that change their height.
    if (spPos() != before || layout_.direction == COL)
        chkRealVisible();
}

void ScrollSprite::springTo(double bound)
{
    if (layout_.direction == ROW)
        dragSpeed_ = 0;
    const double position = spPos() + (bound - spPos()) * kSpringPerFrame;
    setSpPos(std::abs(bound - position) < kSnapGap ? bound : position);
}

void ScrollSprite::coast()
{
    const double wanted = spPos() + dragSpeed_;
    setSpPos(std::clamp(wanted, dragMin_, kDragMax));
    if (spPos() != wanted)
        dragSpeed_ *= layout_.direction == ROW ? kRowRebound : 0;
}

} // namespace mirrowen
