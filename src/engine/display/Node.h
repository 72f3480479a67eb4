// A member of the display tree, and by itself a plain container. A parent owns its children; everyone else holds a
// Ref. A node owns its tweens and delayed calls, and may remove itself inside any of its handlers.
#pragma once

#include "engine/Geometry.h"
#include "engine/display/Event.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/Painter.h"
#include "engine/tween/Tween.h"
#include "platform/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirrowen {

// Where place() puts a new child: that point of its bounds goes to (x, y). With no anchor its own origin does.
struct Placement {
    double x = 0, y = 0;
    std::optional<Anchor> anchor;
};

class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    Node();
    ~Node() override;

    // Makes a child on top of the others.
    template <class T = Node, class... Args>
    T& add(Args&&... args)
    {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    // okButton_ = place<Button>({240, 480, Anchor::Centre}, atlas.frame("okBtn0000"));
    template <class T = Node, class... Args>
    T& place(const Placement& where, Args&&... args)
    {
        T& child = add<T>(std::forward<Args>(args)...);
        if (where.anchor)
            child.alignPivot(*where.anchor);
        child.setPosition(where.x, where.y);
        return child;
    }

    // Takes the node from its present parent. Adding a child again moves it to the top.
    void addChild(std::shared_ptr<Node> child);
    void addChild(Node& child) { addChild(child.shared_from_this()); }
    void addChildAt(std::shared_ptr<Node> child, std::size_t index);

    // A removed node is destroyed unless someone holds a share of it.
    void removeFromParent();
    void removeChildren();

    // Stable, bottom first, and it allocates nothing.
    void sortChildren(bool (*isBelow)(const Node&, const Node&));

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* childByName(std::string_view name) const;
    bool contains(const Node& node) const;    // itself, or at any depth
    bool onStage() const { return onStage_; } // of either layer

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Transform

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    void setPosition(Point position) { position_ = position; }

    Point pivot() const { return pivot_; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    void alignPivot(Anchor anchor = Anchor::Centre); // to a point of the present bounds

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }

    double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }

    Matrix transform() const { return Matrix::place(position_, scaleX_, scaleY_, rotation_, pivot_); }
    Point localToStage(Point local) const;
    Point stageToLocal(Point stage) const;

    // Bounds include hidden and transparent children, and are cut by clip rectangles.

    Rect localBounds() const;
    Rect bounds() const; // in the parent's coordinates
    Rect boundsIn(const Node& space) const;
    Rect stageBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width); // by scaling
    void setHeight(double height);
    void setSize(double width, double height);

    // Appearance, all of it inherited by the children

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool shown() const; // on the stage, and visible with all its ancestors

    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

    // Both run from -1 to 1, and 0 changes nothing. Brightness 1 is white; saturation -1 is grey.
    double brightness() const { return brightness_; }
    double saturation() const { return saturation_; }
    void setBrightness(double brightness) { brightness_ = brightness; }
    void setSaturation(double saturation) { saturation_ = saturation; }
    bool filtered() const { return brightness_ != 0 || saturation_ != 0; }

    // In the node's own coordinates. It clips drawing and touches.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    // Touch and events. The first argument always owns the listener.

    // The topmost node of this subtree that takes a touch, or the wheel, at a point of this node's coordinates, or
    // null.
    Node* hitTest(Point local, Reach reach = Reach::Touch);

    template <class Callback> // void(const TouchEvent&)
    Handle onTouch(const Owner& owner, Callback callback)
    {
        return touched.connect(owner, std::move(callback));
    }

    // Runs 60 times a second while this node is in the tree, hidden or not.
    template <class Callback> // void()
    Handle onFrame(const Owner& owner, Callback callback)
    {
        markWantsFrames();
        return enterFrame.connect(owner, std::move(callback));
    }

    // As onFrame(), for a step that is started again while it may still run: it takes the place of the one that the
    // same owner started here with the same lambda, so that it never runs twice in a frame.
    template <class Callback> // void()
    Handle onFrameReplacing(const Owner& owner, Callback callback)
    {
        markWantsFrames();
        return enterFrame.reconnect(owner, std::move(callback));
    }

    // Listens for the events of one type that are dispatched here or bubble up to here.
    template <class EventClass, class Callback> // void(const EventClass&)
    Handle on(std::string_view type, const Owner& owner, Callback callback)
    {
        return eventArrived.connect(owner, [type, callback = std::move(callback)](const Event& event) {
            if (event.type == type)
                callback(dynamic_cast<const EventClass&>(event));
        });
    }

    void dispatch(const Event& event);

    Signal<const TouchEvent&> touched;
    Signal<> enterFrame; // connect through onFrame()
    Signal<const Event&> eventArrived;

    // Time

    Tween& tween(double seconds);
    void cancelTweens();
    Handle after(double seconds, std::function<void()> call);

    // For tools that describe the tree.
    virtual std::string_view frameName() const { return {}; }
    virtual std::string_view shownText() const { return {}; }
    static std::size_t livingCount();

protected:
    // A node's own content lies beneath its children.
    virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
    virtual bool contentContains(Point local) const;
    // Where the wheel comes to this node whether or not it or a child is drawn there, such as the gaps of a list.
    virtual bool wheelAreaContains(Point /*local*/) const { return false; }
    virtual void drawContent(Painter& /*painter*/) const {}

    // False for a node that keeps the size of its own content, whatever of its children sticks out.
    virtual bool boundsIncludeChildren() const { return true; }

    // The transform that is drawn, for a passing effect that leaves bounds and touches as they are.
    virtual Matrix drawnTransform() const { return transform(); }

    // A control's own response to a touch, ahead of the listeners.
    virtual void touchArrived(const TouchEvent& /*event*/) {}

    // Called inside the add or the removal, for the whole subtree. A move within the stage calls neither.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

    std::shared_ptr<const void> keepAlive() const override { return weak_from_this().lock(); }

private:
    friend class TreeRoot;
    friend class Painter;
    friend class TouchDispatcher;

    std::shared_ptr<Node> detach();
    void followParentOnStage();
    Matrix toStage() const;
    std::optional<Rect> extent(const Matrix& toSpace) const;
    Rect boundsUnder(const Matrix& toSpace) const;

    void markWantsFrames();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::string name_;
    Point position_;
    Point pivot_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    double brightness_ = 0;
    double saturation_ = 0;
    std::optional<Rect> clipRect_;
    Blend blend_ = Blend::Inherit;
    bool visible_ = true;
    bool touchable_ = true;
    bool wantsFrames_ = false; // it or a node below it has had a frame handler; a frame visits no other subtree
    bool onStage_ = false;
};

} // namespace mirrowen
