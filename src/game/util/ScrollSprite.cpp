#include "game/util/ScrollSprite.h"

#include "game/util/QorUtil.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace mirrowen {

namespace {

constexpr double kDragMax = 0;
constexpr double kDecayPerFrame = 0.95;
constexpr double kStopSpeed = 1;
constexpr double kSpringPerFrame = 0.2; // of the gap that is left
constexpr double kSnapGap = 1;
constexpr double kRowRebound = -0.2;
constexpr double kSameRow = 0.5; // items whose starts lie closer than this share a row
constexpr int kSpeedSearchSteps = 40;

// How far the content coasts from a speed, frame by frame as step() moves it.
double coastTravel(double speed)
{
    double travel = 0;
    do {
        travel += speed;
        speed *= kDecayPerFrame;
    } while (std::abs(speed) >= kStopSpeed);
    return travel;
}

// The speed from which the content coasts about `travel`: a turned wheel flings the list as a finger would.
double speedFor(double travel)
{
    double low = 0;
    double high = std::abs(travel); // a speed never coasts less than itself
    for (int i = 0; i < kSpeedSearchSteps; ++i) {
        const double middle = (low + high) / 2;
        (coastTravel(middle) < std::abs(travel) ? low : high) = middle;
    }
    return std::copysign(high, travel);
}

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
    eventArrived.disconnect(*this); // the wheel's listener, from an earlier init()
    on<WheelEvent>(WheelEvent::kType, *this, [this](const WheelEvent& wheel) { turnWheel(wheel.notches); });
    stop(scroll);
    chkRealVisible();
}

void ScrollSprite::destroy()
{
    sp_.touched.disconnect(*this);
    sp_.enterFrame.disconnect(*this);
    eventArrived.disconnect(*this);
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

// A notch away from the player goes one row towards the start, with the speed that a finger would have given it, and
// adds to the coasting that is left. It comes to rest at an end rather than rebound from it. Beyond an end the content
// is put at that end first: the spring would take the speed of a row, or let it push the other way once back.
void ScrollSprite::turnWheel(double notches)
{
    if (drag())
        return;
    if (const double end = std::clamp(spPos(), dragMin_, kDragMax); spPos() != end) {
        setSpPos(end);
        chkRealVisible();
    }
    const double wanted = coastTravel(dragSpeed_) + notches * rowExtent();
    dragSpeed_ = speedFor(std::clamp(wanted, dragMin_ - spPos(), kDragMax - spPos()));
}

bool ScrollSprite::wheelAreaContains(Point local) const
{
    return eventArrived.has(*this) && layout_.window.contains(local);
}

// The step that most often leads from one row of shown items to the next, or the one shown item's own size, within
// the window. Rows are told by where the owner put the items, as a badge may stick out of one item's box, and a
// backing that spans the list is one step among many.
double ScrollSprite::rowExtent() const
{
    std::vector<double> starts;
    std::optional<double> alone;
    for (const auto& item : items()) {
        if (item->visible()) {
            starts.push_back(along(item->position()));
            alone = along(item->bounds());
        }
    }
    std::ranges::sort(starts);
    std::map<long, int> steps; // in half pixels
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (const double step = starts[i] - starts[i - 1]; step >= kSameRow)
            ++steps[std::lround(step * 2)];
    const auto common = std::ranges::max_element(steps, std::less{}, [](const auto& step) { return step.second; });
    const double row = common == steps.end() ? alone.value_or(0) : static_cast<double>(common->first) / 2;
    return std::min(row, along(layout_.window));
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
