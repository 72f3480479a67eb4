/*
 * Draws one input at a time from a seeded generator, sends it through the Driver, and lets a
 * random number of frames pass. Taps and drags start at a point that likelyPoint() picks from the
 * controls now listening, and wouldLeave() turns a touch that would quit into the back key. With
 * net faults on, the net also changes between spells of inputs.
 */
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

// Of the touches, this share looks for a live control; the others land anywhere on the stage.
constexpr double kAimedShare = 0.85;
constexpr int kAimAttempts = 12;
constexpr double kLongWaitShare = 0.1;
constexpr int kShortWaitFrames = 10;
constexpr int kLongWaitFrames = 60;

constexpr int kShortestNetSpell = 100;
constexpr int kLongestNetSpell = 500;
constexpr double kSoundNetShare = 0.5;
constexpr Net kFaults[] = {Net::Down, Net::LoseReply, Net::Garbage};

// Whether the node hit, or one that holds it, has that name.
bool hitsNamed(const Node* node, std::string_view name)
{
    for (; node; node = node->parent())
        if (node->name() == name)
            return true;
    return false;
}

// A node that is hidden, untouchable or fully transparent rules out its whole subtree. Otherwise
// it counts if something listens to its touches or if it is a Button.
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

Monkey::Monkey(Driver& driver, std::uint64_t seed, MonkeyHabits habits)
    : driver_(driver), random_(seed), habits_(habits), netSpellLeft_(kShortestNetSpell)
{
}

void Monkey::play(int inputs)
{
    for (int i = 0; i < inputs; ++i) {
        // The count starts at 100 and is lowered before the test, so the first change comes ahead
        // of the 100th input. Without net faults it is not lowered at all, and no chance is drawn
        // for it.
        if (habits_.netFaults && --netSpellLeft_ <= 0)
            changeNet();
        act();
        // A file pick that the last input opened is answered with no file, so that it does not
        // stay open.
        if (driver_.desktop.picking())
            driver_.desktop.answerPick(std::nullopt);
        driver_.waitFrames(random_.below(random_.chance(kLongWaitShare) ? kLongWaitFrames : kShortWaitFrames));
        driver_.forgetSounds();
    }
}

void Monkey::act()
{
    // Each share is taken off the roll in turn, and the branch that brings it below 0 is played. A
    // roll of 0.03 leaves 0.01 after back and falls to -0.01 at pinch. A roll of 0.1 leaves 0.055
    // after all three, which is below the drag share.
    double roll = random_.next();
    // Back twice over: as a move of its own, and in place of a touch that would leave. Kept apart, so that a seed
    // draws its chances in the same order as ever.
    if ((roll -= kBackShare) < 0) { // NOLINT(bugprone-branch-clone)
        driver_.back();
    } else if ((roll -= kPinchShare) < 0) {
        pinch();
    } else if ((roll -= kPauseShare) < 0) {
        driver_.pause();
        driver_.waitFrames(random_.below(kLongWaitFrames));
        driver_.resume();
    } else if (const Point at = likelyPoint(); wouldLeave(at)) {
        driver_.back();
    } else if (roll < kDragShare) {
        driver_.drag(at, anyPoint(), random_.between(0.02, 0.3));
    } else {
        driver_.tap(at);
    }
}

void Monkey::changeNet()
{
    // From 100 to 500 inputs, both included, hence the + 1.
    netSpellLeft_ = kShortestNetSpell + random_.below(kLongestNetSpell - kShortestNetSpell + 1);
    driver_.net(random_.chance(kSoundNetShare) ? Net::Ok
                                               : kFaults[random_.below(static_cast<int>(std::size(kFaults)))]);
}

void Monkey::pinch()
{
    // Only the points where the fingers land are checked; if either would leave, this input does
    // nothing.
    const Point first = anyPoint();
    const Point second = anyPoint();
    if (wouldLeave(first) || wouldLeave(second))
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
    // Braces evaluate from left to right, so x is drawn before y and a seed keeps giving the same
    // points.
    return {random_.between(0, kStageWidth), random_.between(0, kStageHeight)};
}

Point Monkey::likelyPoint()
{
    if (!random_.chance(kAimedShare))
        return anyPoint();
    std::vector<Node*> controls;
    collectListening(driver_.engine.stage(), controls);
    collectListening(driver_.engine.plain(), controls);
    // A control may be covered where the point falls, so the point counts only if the hit test
    // finds the control or something inside it. After twelve misses any point will do.
    for (int attempt = 0; attempt < kAimAttempts && !controls.empty(); ++attempt) {
        const Node& control = *controls[random_.below(static_cast<int>(controls.size()))];
        const Rect box = control.stageBounds().intersection(kStageRect);
        const Point at{random_.between(box.x, box.right()), random_.between(box.y, box.bottom())};
        if (const Node* hit = driver_.engine.hitTest(at); hit && control.contains(*hit))
            return at;
    }
    return anyPoint();
}

bool Monkey::wouldLeave(Point at) const
{
    const Node* hit = driver_.engine.hitTest(at);
    if (hitsNamed(hit, "exitOk") || (habits_.keepsAccount && hitsNamed(hit, "resetButton")))
        return true;
    // While this message is up every point counts as leaving, wherever it lies, so act() answers
    // it with the back key.
    return driver_.state().message == "err_custno_exit";
}

} // namespace mirrowen::test
