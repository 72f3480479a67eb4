/*
 * Turns the touches that reach a node into a press. The first finger to begin holds the button,
 * touchArrived() follows that finger alone, and its release over the button emits `triggered`. The
 * pressed flag kept there picks the frame and the drawn scale.
 */
#include "engine/display/Button.h"

namespace mirrowen {

namespace {

constexpr double kPressedScale = 0.9;

bool takesTouches(const Node& node)
{
    return node.touchable() && (!node.parent() || takesTouches(*node.parent()));
}

} // namespace

Button::Button(const Frame& up) : Button(up, up)
{
    scaleWhenDown_ = kPressedScale;
}

Button::Button(const Frame& up, const Frame& down) : up_(up), down_(down), size_(up.size) {}

void Button::setFrame(const Frame& both)
{
    setFrames(both, both);
}

void Button::setFrames(const Frame& up, const Frame& down)
{
    up_ = up;
    down_ = down;
}

void Button::drawContent(Painter& painter) const
{
    painter.draw(face(), face().stretchedTo(size_));
}

Matrix Button::drawnTransform() const
{
    if (!pressed_)
        return transform();
    const Point centre{size_.width / 2, size_.height / 2};
    // Scales about the middle: at 0.9 a button 100 wide is drawn from 5 to 95, while hit tests
    // keep the full size.
    return transform() * Matrix::place(centre, scaleWhenDown_, scaleWhenDown_, 0, centre);
}

void Button::touchArrived(const TouchEvent& event)
{
    // A second finger cannot take over a button that is held.
    if (!finger_ && event.began())
        finger_ = event.began()->id;
    const auto touch = std::ranges::find_if(event.touches(), [this](const Touch& one) { return one.id == finger_; });
    if (touch == event.touches().end())
        return;

    const bool released = touch->phase == TouchPhase::Ended;
    const bool under = isUnder(*touch);
    pressed_ = under && !released;
    if (!released)
        return;
    // Let go before the emit, after which nothing here is read: the handler may remove the button.
    finger_.reset();
    if (under && !touch->cancelled)
        triggered.emit();
}

// A button that was taken away, hidden or disabled while it was held is no longer there to be released over.
bool Button::isUnder(const Touch& touch) const
{
    return shown() && takesTouches(*this) && localBounds().contains(touch.locationIn(*this));
}

} // namespace mirrowen
