/*
 * Keeps a picture bouncing with two tweens that start each other: the end of fall() calls rise(),
 * and the end of rise() calls fall(). The loop has no end of its own, so destroy() cancels the
 * picture's tweens as well as hiding the node.
 */
#include "game/objects/ArrowObj.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr double kBounceHeight = 30;
constexpr double kHalfCycle = 0.4;

} // namespace

ArrowObj::ArrowObj() : picture_(place<Image>({0, 0, Anchor::Bottom}, Assets::getAnimalAddonC().frame("touchArrow0000")))
{
    setTouchable(false);
    setVisible(false);
}

void ArrowObj::init()
{
    setVisible(true);
    // Ends a loop left from an earlier init() before a new one starts from the top.
    picture_.cancelTweens();
    picture_.setY(-kBounceHeight);
    fall();
}

void ArrowObj::destroy()
{
    setVisible(false);
    picture_.cancelTweens();
}

void ArrowObj::fall()
{
    picture_.tween(kHalfCycle).y(0).ease(Ease::CubicIn).onComplete(*this, [this] { rise(); });
}

void ArrowObj::rise()
{
    picture_.tween(kHalfCycle).y(-kBounceHeight).ease(Ease::CubicOut).onComplete(*this, [this] { fall(); });
}

} // namespace mirrowen
