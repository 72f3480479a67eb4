// Plays whatever is on the engine's stage as a player would, on simulated time and through the real hit test.
// It knows nothing of the game. Nothing is drawn unless a picture is asked for. What cannot be done throws.
#pragma once

#include "engine/Geometry.h"
#include "platform/Input.h"
#include "platform/ManualClock.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {
class Engine;
class Node;
} // namespace mirrowen

namespace mirrowen::test {

class StageDriver {
public:
    static constexpr double kShotDensity = 2;

    struct Entry {
        Node* node;   // good until the game runs again
        Rect bounds;  // on the stage
        double alpha; // with its ancestors'
    };

    struct Stats {
        std::size_t nodes, tweens, textureBytes, drawCalls;

        bool operator==(const Stats&) const = default;
    };

    StageDriver(Engine& engine, ManualClock& clock) : engine_(engine), clock_(clock) {}
    virtual ~StageDriver() = default;

    // Time. Before each frame the replies to all pending requests arrive, so a play never depends on the machine's
    // speed.

    void wait(double seconds); // the nearest whole number of frames
    void waitFrames(int count);
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double mostSeconds);

    // How long, in real time, to wait for replies. Requests that outlast it are not waited for again.
    void setReplyPatience(Duration patience) { replyPatience_ = patience; }

    // Touches, in stage coordinates. A tap holds the finger down for one frame; none runs after it is lifted.

    void tap(Point at);
    void tap(std::string_view name); // a node's or a frame's; of several, the first drawn that a finger can reach
    void tap(const Node& node);
    void drag(Point from, Point to, double seconds = 0.25);

    void down(int finger, Point at);
    void move(int finger, Point to); // told in the next frame
    void up(int finger);

    // The device's other inputs

    void wheel(Point at, double notches);
    void press(input::Key::Code key);
    void back() { press(input::Key::Back); }
    void type(std::string_view text);
    void pause();
    void resume();

    // Looking

    std::vector<Entry> tree() const;               // the visible nodes with a name, frame or text, in drawing order
    Node* find(std::string_view name) const;       // the first of those with this name or frame name, or null
    Node* findByText(std::string_view part) const; // the topmost that can be read and holds this text, or null

    // A point at which a touch would land on the node or one of its children.
    std::optional<Point> reach(const Node& node) const;

    void shot(const std::filesystem::path& png, double density = kShotDensity);
    Stats stats();

protected:
    virtual void awaitReplies();

private:
    void point(int finger, TouchPhase phase, Point at);
    Point& positionOf(int finger);
    std::string whyUnreachable(const Node& node) const;

    Engine& engine_;
    ManualClock& clock_;
    std::int64_t framesRun_ = 0;
    std::map<int, Point> fingers_;
    Duration replyPatience_ = std::chrono::seconds(20);
    std::size_t abandonedRequests_ = 0;
};

} // namespace mirrowen::test
