/*
 * Turns a player's actions into engine input and moves simulated time on, one frame at a time.
 * Touches go through point(), which converts stage coordinates before the engine handles them.
 * Time passes in waitFrames(), which also collects network replies around every update. Nodes are
 * looked up afresh in the engine's two roots, stage() and plain(), on each call; what lasts
 * between calls is the frame count, the fingers held down and the number of requests given up on.
 */
#include "support/StageDriver.h"

#include "engine/Engine.h"
#include "engine/display/Node.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "platform/Device.h"
#include "platform/Http.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>

namespace mirrowen::test {

namespace {

constexpr int kOwnFinger = -1; // taps and drags leave every number to the caller's fingers
constexpr Duration kReplyPollInterval{200};

// Where a node is tried, as fractions of its bounds: the middle first, then outwards.
constexpr double kReachFractions[] = {0.5, 0.3, 0.7, 0.1, 0.9};

// Less than half a frame rounds to 0, which is why drag() asks for at least one step.
int toFrames(double seconds)
{
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

Duration timeOfFrame(std::int64_t frame)
{
    return toDuration(static_cast<double>(frame) * kFrameSeconds);
}

// Without the first test an empty name would match every node that has no name.
bool answersTo(const Node& node, std::string_view name)
{
    return !name.empty() && (node.name() == name || node.frameName() == name);
}

// Hidden nodes are collected too, unlike in collectVisible(), so that tapping one can complain
// that it is hidden and not that it is missing.
void collectNamed(const Node& node, std::string_view name, std::vector<const Node*>& found)
{
    if (answersTo(node, name))
        found.push_back(&node);
    for (const auto& child : node.children())
        collectNamed(*child, name, found);
}

// A hidden node leaves out its whole subtree, but a transparent one stays in the list with alpha
// 0. Alphas multiply on the way down: a child at 0.5 in a parent at 0.5 is listed with 0.25.
void collectVisible(Node& node, double outerAlpha, std::vector<StageDriver::Entry>& entries)
{
    if (!node.visible())
        return;
    const double alpha = outerAlpha * std::clamp(node.alpha(), 0.0, 1.0);
    if (!node.name().empty() || !node.frameName().empty() || !node.shownText().empty())
        entries.push_back({&node, node.stageBounds(), alpha});
    for (const auto& child : node.children())
        collectVisible(*child, alpha, entries);
}

// What the screen's edges and the clip rectangles of its ancestors leave of a node's bounds.
Rect uncutBounds(const Node& node)
{
    Rect left = node.stageBounds().intersection(kStageRect);
    // Starts at the parent, so a clip rectangle of the node's own is not applied.
    for (const Node* outer = node.parent(); outer; outer = outer->parent()) {
        if (const auto& clip = outer->clipRect()) {
            const Point corners[] = {outer->localToStage({clip->x, clip->y}),
                                     outer->localToStage({clip->right(), clip->bottom()})};
            left = left.intersection(Rect::around(corners));
        }
    }
    return left;
}

std::string describe(const Node& node)
{
    const std::string_view label = node.name().empty() ? node.frameName() : node.name();
    const Rect box = node.stageBounds();
    return fmt::format("\"{}\" ({:.0f}, {:.0f}, {:.0f} x {:.0f})", label, box.x, box.y, box.width, box.height);
}

} // namespace

void StageDriver::wait(double seconds)
{
    waitFrames(toFrames(seconds));
}

void StageDriver::waitFrames(int count)
{
    // Requests made since the last frame are answered before the first update. With a count of 0
    // replies are still collected, though no time passes.
    awaitReplies();
    for (int i = 0; i < count; ++i) {
        ++framesRun_;
        // Each step is the difference of two times counted from the start, so rounding never adds
        // up. If frames ended at 16667, 33333 and 50000 microseconds, the steps would be 16667,
        // 16666 and 16667.
        clock_.advance(timeOfFrame(framesRun_) - timeOfFrame(framesRun_ - 1));
        engine_.update();
        awaitReplies();
    }
}

bool StageDriver::waitUntil(const std::function<bool()>& condition, double mostSeconds)
{
    // The condition is tested before any frame and once more after the last: a limit of 3 frames
    // gives up to 4 tests.
    for (int left = toFrames(mostSeconds); !condition(); --left) {
        if (left <= 0)
            return false;
        waitFrames(1);
    }
    return true;
}

void StageDriver::awaitReplies()
{
    Http& http = device().http;
    // Replies take real time, and simulated time stands still in this loop, so the patience is
    // measured on the steady clock.
    const auto deadline = std::chrono::steady_clock::now() + replyPatience_;
    // Requests given up on earlier may have finished since, so the number is lowered to what is
    // pending. With one given up on and a new one sent, 2 are pending and the loop waits until 1
    // is left.
    abandonedRequests_ = std::min(abandonedRequests_, http.pendingCount());
    while (http.pendingCount() > abandonedRequests_ && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kReplyPollInterval);
        http.poll();
    }
    // Is 0 unless the patience ran out or older requests are still pending; what remains is not
    // waited for in later frames.
    abandonedRequests_ = http.pendingCount();
}

void StageDriver::tap(Point at)
{
    // This finger is not entered in fingers_, so a tap can be made while the caller holds others
    // down.
    point(kOwnFinger, TouchPhase::Began, at);
    waitFrames(1);
    point(kOwnFinger, TouchPhase::Ended, at);
}

void StageDriver::tap(std::string_view name)
{
    std::vector<const Node*> matches;
    collectNamed(engine_.stage(), name, matches);
    collectNamed(engine_.plain(), name, matches);
    if (matches.empty())
        throw std::runtime_error(fmt::format("nothing is called \"{}\"", name));

    // If none can be reached, one that is shown makes the more useful complaint.
    auto best = std::ranges::find_if(matches, [this](const Node* node) { return reach(*node).has_value(); });
    if (best == matches.end())
        best = std::ranges::find_if(matches, &Node::shown);
    // If no match is even shown, the first one is tapped all the same, and the overload for nodes
    // throws with the reason.
    tap(best == matches.end() ? *matches.front() : **best);
}

void StageDriver::tap(const Node& node)
{
    const auto at = reach(node);
    if (!at)
        throw std::runtime_error(fmt::format("{} {}", describe(node), whyUnreachable(node)));
    tap(*at);
}

std::optional<Point> StageDriver::reach(const Node& node) const
{
    // Tries up to 25 points inside the part that can be seen, so a node whose middle is covered
    // can still be tapped at its side. For 100 x 40 at the origin they begin with (50, 20), (50,
    // 12) and (50, 28).
    const Rect box = uncutBounds(node);
    for (const double across : kReachFractions) {
        for (const double along : kReachFractions) {
            const Point at{box.x + box.width * across, box.y + box.height * along};
            if (const Node* hit = engine_.hitTest(at); hit && node.contains(*hit))
                return at;
        }
    }
    return std::nullopt;
}

// Called once reach() has failed, and checks the plainest reasons first: hidden, out of view, then
// a node or ancestor that takes no touches. Only then is whatever lies over the centre blamed.
std::string StageDriver::whyUnreachable(const Node& node) const
{
    if (!node.shown())
        return "is hidden";
    const Rect box = uncutBounds(node);
    if (box.empty())
        return "is out of view";
    for (const Node* outer = &node; outer; outer = outer->parent())
        if (!outer->touchable())
            return "takes no touches";
    const Node* hit = engine_.hitTest(box.centre());
    return hit ? "is covered by " + describe(*hit) : "takes no touches";
}

void StageDriver::drag(Point from, Point to, double seconds)
{
    // At least one step, so that even a drag of no length in time moves and runs a frame. With 4
    // steps the finger is told at a quarter, half, three quarters and the end, where it is then
    // lifted.
    const int steps = std::max(toFrames(seconds), 1);
    point(kOwnFinger, TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        point(kOwnFinger, TouchPhase::Moved, from + (to - from) * (static_cast<double>(step) / steps));
        waitFrames(1);
    }
    point(kOwnFinger, TouchPhase::Ended, to);
}

void StageDriver::down(int finger, Point at)
{
    // emplace does not replace a finger that is already there, so a second press throws before the
    // engine hears of it.
    if (!fingers_.emplace(finger, at).second)
        throw std::runtime_error(fmt::format("finger {} is down already", finger));
    point(finger, TouchPhase::Began, at);
}

void StageDriver::move(int finger, Point to)
{
    // Kept so that up() can lift the finger where it was last; a finger that is not down throws
    // here.
    positionOf(finger) = to;
    point(finger, TouchPhase::Moved, to);
}

void StageDriver::up(int finger)
{
    // A copy, because erasing the entry would leave a reference to it dangling.
    const Point at = positionOf(finger);
    fingers_.erase(finger);
    point(finger, TouchPhase::Ended, at);
}

Point& StageDriver::positionOf(int finger)
{
    const auto found = fingers_.find(finger);
    if (found == fingers_.end())
        throw std::runtime_error(fmt::format("finger {} is not down", finger));
    return found->second;
}

void StageDriver::point(int finger, TouchPhase phase, Point at)
{
    // The engine takes pointer input in pixels, which are the local coordinates of its plain()
    // root.
    const Point pixel = engine_.plain().stageToLocal(at);
    engine_.handle(input::Pointer{finger, phase, pixel.x, pixel.y});
}

void StageDriver::wheel(Point at, double notches)
{
    const Point pixel = engine_.plain().stageToLocal(at);
    engine_.handle(input::Wheel{pixel.x, pixel.y, notches});
}

void StageDriver::press(input::Key::Code key)
{
    engine_.handle(input::Key{key});
}

void StageDriver::type(std::string_view text)
{
    engine_.handle(input::Text{std::string(text)});
}

void StageDriver::pause()
{
    // Only tells the engine; no frame runs until the caller waits.
    engine_.handle(input::Activation{false});
}

void StageDriver::resume()
{
    engine_.handle(input::Activation{true});
}

std::vector<StageDriver::Entry> StageDriver::tree() const
{
    std::vector<Entry> entries;
    collectVisible(engine_.stage(), 1, entries);
    collectVisible(engine_.plain(), 1, entries);
    return entries;
}

Node* StageDriver::find(std::string_view name) const
{
    // Searches visible nodes only, so a hidden node gives null here, while tap() by the same name
    // would throw.
    for (const Entry& entry : tree())
        if (answersTo(*entry.node, name))
            return entry.node;
    return nullptr;
}

Node* StageDriver::findByText(std::string_view part) const
{
    Node* topmost = nullptr;
    for (const Entry& entry : tree()) {
        const std::string_view text = entry.node->shownText();
        // The list is in drawing order, so the last match is the topmost. Text that is
        // transparent, clipped away or off the stage cannot be read and is passed over.
        if (!text.empty() && text.find(part) != text.npos && entry.alpha > 0 && !uncutBounds(*entry.node).empty())
            topmost = entry.node;
    }
    return topmost;
}

void StageDriver::shot(const std::filesystem::path& png, double density)
{
    // A bare file name has no parent, and an empty path cannot be created as a folder.
    if (png.has_parent_path())
        std::filesystem::create_directories(png.parent_path());
    std::ofstream file(png, std::ios::binary);
    // Flushed inside the test, so that a full disk is noticed here and not lost when the stream
    // closes.
    if (!(file << engine_.captureScreen(density).encodePng() << std::flush))
        throw std::runtime_error("cannot write " + png.string());
}

StageDriver::Stats StageDriver::stats()
{
    // Text is rasterised as it is painted, so the textures are counted after that.
    const std::size_t drawCalls = engine_.countDrawCalls();
    // Braces evaluate from left to right, so counting the draw calls in their place at the end
    // would read the texture bytes before the painting.
    return {Node::livingCount(), engine_.tweens().activeCount(), Texture::totalBytes(), drawCalls};
}

} // namespace mirrowen::test
