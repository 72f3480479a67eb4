/*
 * Moves an angel by tweens: show() sends it across the stage, startFever() turns that into a chain
 * of random hops, and hide() sends it off. Each of these first calls stopMoving(), so that two
 * movements never pull at once. The facing is set on body_ and the flinch on holder_, which lets a
 * hit play without turning the angel round.
 */
#include "game/objects/farm/AngelObj.h"

#include "engine/display/Clip.h"
#include "game/main/Assets.h"
#include "game/objects/ArrowObj.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr Placement kBodyPlace{0, -70};
constexpr Placement kPointerPlace{0, -100};
constexpr double kCalmRate = 8;
constexpr double kFeverRate = 16;

constexpr double kEntranceMargin = 50; // beyond the stage's sides
constexpr double kLeftExit = -100;
constexpr double kRightExit = kStageWidth + 100;
constexpr double kHighestCrossing = 295;
constexpr double kLowestCrossing = 530;
constexpr double kCrossingTime = 15;
constexpr double kLeavingTime = 1;

constexpr Rect kHopArea{40, 230, 400, 260};
constexpr double kHopTime = 0.7;
constexpr double kPointerTime = 2;

constexpr double kFlinchScale = 0.8;
constexpr double kFlinchTime = 0.2;

} // namespace

AngelObj::AngelObj(Type type)
    : holder_(place(kBodyPlace)),
      body_(holder_.place<Clip>({0, 0, Anchor::Centre},
                                Assets::getFarm().frames(type == Type::Fever ? "feverAngel" : "eventAngel"),
                                kCalmRate)),
      pointer_(place<ArrowObj>(kPointerPlace))
{
    place<Image>({0, 0, Anchor::Centre}, Assets::getFarm().frame("angelShadow0000")).setTouchable(false);
    addChild(pointer_);
    body_.setName(type == Type::Fever ? "feverAngel" : "eventAngel");
    body_.loop();
    setVisible(false);
}

void AngelObj::show()
{
    stopMoving();
    body_.setRate(kCalmRate);
    const bool fromRight = rng().chance(0.5);
    // The position must be set before flyTo(), which compares it with the target to choose the
    // facing.
    setPosition(fromRight ? kStageWidth + kEntranceMargin : -kEntranceMargin,
                rng().between(kHighestCrossing, kLowestCrossing));
    flyTo(fromRight ? kLeftExit : kRightExit, kCrossingTime);
    setVisible(true);
}

// Starts from wherever the angel is, and does not make it visible. The pointer goes after 2
// seconds, but the hopping lasts until stopMoving().
void AngelObj::startFever()
{
    stopMoving();
    body_.setRate(kFeverRate);
    hop();
    pointer_.init();
    after(kPointerTime, [this] { pointer_.destroy(); });
}

// Each hop books the next one for the moment its own flight ends. nextHop_ holds that booking, so
// cancelling it breaks the chain.
void AngelObj::hop()
{
    const Point target{kHopArea.x + rng().below(static_cast<int>(kHopArea.width)),
                       kHopArea.y + rng().below(static_cast<int>(kHopArea.height))};
    flyTo(target.x, kHopTime).y(target.y);
    nextHop_ = after(kHopTime, [this] { hop(); });
}

void AngelObj::hit()
{
    holder_.setScale(kFlinchScale);
    holder_.tween(kFlinchTime).scale(1).ease(Ease::BackOut);
}

void AngelObj::hide()
{
    stopMoving();
    body_.setRate(kCalmRate);
    // Left of the centre it leaves to the left, otherwise to the right, always within one second.
    flyTo(x() < kStageCentre.x ? kLeftExit : kRightExit, kLeavingTime);
}

bool AngelObj::chkHit(Point stage) const
{
    // Tests the body alone, so a touch on the shadow or the pointer does not count.
    return body_.stageBounds().contains(stage);
}

void AngelObj::stopMoving()
{
    cancelTweens();
    nextHop_.cancel();
}

// The unmirrored picture serves for flight to the left. The tween is returned so that hop() can
// add its y to the same movement.
Tween& AngelObj::flyTo(double toX, double seconds)
{
    body_.setScaleX(x() > toX ? 1 : -1);
    return tween(seconds).x(toX);
}

} // namespace mirrowen
