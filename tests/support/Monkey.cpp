#include "support/Monkey.h"

#include "engine/display/Button.h"
#include "support/Driver.h"

namespace mirrowen::test {

namespace {

// How the inputs are shared out; what is left over is taps.
constexpr double kDragShare = 0.15;
constexpr double kBackShare = 0.02;
constexpr double kPinchShare = 0.02;
constexpr double kPauseShare = 0.005;

constexpr double kAimedShare = 0.85;
constexpr int kAimAttempts = 12;
constexpr double kLongWaitShare = 0.1;
constexpr int kShortWaitFrames = 10;
constexpr int kLongWaitFrames = 60;

void collectListening(Node& node, std::vector<Node*>& found)
{
    if (!node.visible() || !node.touchable() || node.alpha() <= 0)
        return;
    if (!node.touched.empty() || dynamic_cast<const Button*>(&node))
        found.push_back(&node);
    for (const auto& child : node.children())
        collectListening(*child, found);
}

} // namespace

void Monkey::play(int inputs)
{
    for (int i = 0; i < inputs; ++i) {
        act();
        if (driver_.desktop.picking())
            driver_.desktop.answerPick(std::nullopt);
        driver_.waitFrames(random_.below(random_.chance(kLongWaitShare) ? kLongWaitFrames : kShortWaitFrames));
        driver_.forgetSounds();
    }
}

void Monkey::act()
{
    double roll = random_.next();
    if ((roll -= kBackShare) < 0) {
        driver_.back();
    } else if ((roll -= kPinchShare) < 0) {
        pinch();
    } else if ((roll -= kPauseShare) < 0) {
        driver_.pause();
        driver_.waitFrames(random_.below(kLongWaitFrames));
        driver_.resume();
    } else if (const Point at = likelyPoint(); wouldQuit(at)) {
        driver_.back();
    } else if (roll < kDragShare) {
        driver_.drag(at, anyPoint(), random_.between(0.02, 0.3));
    } else {
        driver_.tap(at);
    }
}

void Monkey::pinch()
{
    const Point first = anyPoint();
    const Point second = anyPoint();
    if (wouldQuit(first) || wouldQuit(second))
        return;
    driver_.down(0, first);
    driver_.down(1, second);
    driver_.move(0, anyPoint());
    driver_.move(1, anyPoint());
    driver_.waitFrames(1);
    driver_.up(0);
    driver_.up(1);
}

Point Monkey::anyPoint()
{
    return {random_.between(0, kStageWidth), random_.between(0, kStageHeight)};
}

Point Monkey::likelyPoint()
{
    if (!random_.chance(kAimedShare))
        return anyPoint();
    std::vector<Node*> controls;
    collectListening(driver_.engine.stage(), controls);
    collectListening(driver_.engine.plain(), controls);
    for (int attempt = 0; attempt < kAimAttempts && !controls.empty(); ++attempt) {
        const Node& control = *controls[random_.below(static_cast<int>(controls.size()))];
        const Rect box = control.stageBounds().intersection(kStageRect);
        const Point at{random_.between(box.x, box.right()), random_.between(box.y, box.bottom())};
        if (const Node* hit = driver_.engine.hitTest(at); hit && control.contains(*hit))
            return at;
    }
    return anyPoint();
}

bool Monkey::wouldQuit(Point at) const
{
    for (const Node* node = driver_.engine.hitTest(at); node; node = node->parent())
        if (node->name() == "exitOk")
            return true;
    return driver_.state().message == "err_custno_exit";
}

} // namespace mirrowen::test
