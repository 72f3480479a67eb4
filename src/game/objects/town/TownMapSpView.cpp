// Which part of the map is seen: dragging, pinching, the wheel, and the pans and zooms that the game asks for.
#include "game/objects/town/TownMapSp.h"
#include "game/objects/town/TownObj.h"

namespace mirrowen {

namespace {

constexpr double kDragThreshold = 5; // map units, along either axis
constexpr double kWheelFactor = 1.1; // for one notch
constexpr double kPanTime = 0.2;
constexpr int kZoomSteps = 10;
constexpr double kZoomStep = 0.02;

Point midpoint(Point one, Point other)
{
    return (one + other) * 0.5;
}

} // namespace

void TownMapSp::mapHandler(const TouchEvent& event)
{
    if (event.touches().size() == 1) {
        followFinger(event.touches().front());
    } else {
        mayTap_ = false;
        pinch(event.touches());
    }
    clampToEdges();
}

void TownMapSp::followFinger(const Touch& touch)
{
    const Point here = touch.locationIn(*this);
    const double travel = std::max(std::abs(here.x - touchStart_.x), std::abs(here.y - touchStart_.y));
    if (touch.phase == TouchPhase::Began) {
        touchStart_ = here;
        dragFlag_ = false;
        mayTap_ = true;
    } else if (touch.phase == TouchPhase::Moved) {
        if (dragFlag_)
            setPosition(position() + touch.movementIn(*this));
        else
            dragFlag_ = travel > kDragThreshold;
    } else if (touch.phase == TouchPhase::Ended) {
        if (mayTap_ && !dragFlag_ && !touch.cancelled && travel < kDragThreshold)
            tapAt(touch.position);
    }
}

void TownMapSp::pinch(std::span<const Touch> touches)
{
    const auto moved = [](const Touch& touch) { return touch.phase == TouchPhase::Moved; };
    if (std::ranges::count_if(touches, moved) != 2)
        return;
    const Touch& one = *std::ranges::find_if(touches, moved);
    const Touch& other = *std::find_if(touches.rbegin(), touches.rend(), moved);

    const double spanBefore = (one.previous - other.previous).length();
    const double factor = spanBefore > 0 ? (one.position - other.position).length() / spanBefore : 1;
    zoomAbout(midpoint(one.previous, other.previous), midpoint(one.position, other.position), factor);
}

// The mouse's pinch, about the pointer.
void TownMapSp::turnWheel(const WheelEvent& wheel)
{
    mayTap_ = false;
    zoomAbout(wheel.position, wheel.position, std::pow(kWheelFactor, wheel.notches));
    clampToEdges();
}

// The map's point under one point of the stage comes to lie under the other.
void TownMapSp::zoomAbout(Point from, Point to, double factor)
{
    const Point held = stageToLocal(from);
    setPivot(held.x, held.y);
    setPosition(to);
    setScale(boundedScale(scaleX() * factor));
}

void TownMapSp::zoomTown(double scale)
{
    zoomS_ = boundedScale(scale);
    zoomT_ = kZoomSteps;
}

void TownMapSp::stepZoom()
{
    --zoomT_;
    if (scaleX() != zoomS_)
        setScale(scaleX() + std::copysign(kZoomStep, zoomS_ - scaleX()));
    clampToEdges();
}

void TownMapSp::moveTownPos(const TownPtr& plot)
{
    if (const TownObj* building = buildingOf(plot))
        tween(kPanTime).position(clampedPosition(position() + kStageCentre - building->localToStage({})));
}

// At the smallest scale the ground is as wide as the screen.
double TownMapSp::boundedScale(double scale) const
{
    return std::clamp(scale, kStageWidth / ground_.width, SCALE_MAX);
}

// The nearest position at which the ground covers the screen. Where it cannot, its right and bottom edges win.
Point TownMapSp::clampedPosition(Point wanted) const
{
    const Rect shown = Matrix::place(wanted, scaleX(), scaleY(), 0, pivot()).enclose(ground_);
    return wanted + Point{std::max(std::min(-shown.x, 0.0), kStageWidth - shown.right()),
                          std::max(std::min(-shown.y, 0.0), kStageHeight - shown.bottom())};
}

} // namespace mirrowen
