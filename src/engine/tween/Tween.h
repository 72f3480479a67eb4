// Moves numbers of one owner to new values over time. Describe it in one expression, straight after asking for it:
//     node.tween(0.3).y(100).alpha(0).ease(Ease::BackOut).onComplete([this] { ... });
// When it starts it takes its properties over from any tween running on them, and goes on from the shown values.
#pragma once

#include "engine/Geometry.h"
#include "engine/tween/Ease.h"
#include "platform/Clock.h"
#include "platform/Handle.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace mirrowen {

class Node;

class Tween : public Pending, public std::enable_shared_from_this<Tween> {
public:
    Tween(const Owner& owner, Node* node, Duration start, Duration length);

    // Properties of the node that made the tween.
    Tween& x(double to);
    Tween& y(double to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double to);
    Tween& alpha(double to);
    Tween& brightness(double to);
    Tween& saturation(double to);

    // The position follows a smooth path that bends towards each control point and ends at the last point.
    Tween& bezier(const std::vector<Point>& controlsThenEnd);

    // Any other number. The name, a constant, tells the owner's properties apart.
    Tween& value(std::string_view name, std::function<double()> get, std::function<void(double)> set, double to);

    Tween& ease(Ease curve);
    Tween& delay(double seconds);
    Tween& onUpdate(std::function<void()> call);

    // Not called if the tween is cancelled, or if all its properties are taken over.
    // The second form is for a call that uses more than the tween's own owner.
    Tween& onComplete(std::function<void()> call);
    Tween& onComplete(const Owner& owner, std::function<void()> call);

    Handle handle() { return Handle(shared_from_this()); }

private:
    friend class Tweens;

    struct Track {
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        double to = 0;
        double from = 0;
        std::vector<double> controls;
        bool takenOver = false;

        double at(double progress) const;
    };

    Tween& nodeValue(std::string_view name, double (Node::*get)() const, void (Node::*set)(double), double to);
    void begin();
    void yieldTo(const Tween& newer);
    void show(Duration now);

    const Owner* owner_; // only compared, never used
    Node* node_;
    Duration start_;
    Duration length_;
    Ease ease_ = Ease::QuadOut;
    bool begun_ = false;
    std::vector<Track> tracks_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Lease completionLease_;
};

} // namespace mirrowen
