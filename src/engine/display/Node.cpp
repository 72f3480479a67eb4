// The tree itself, events and time. NodeGeometry.cpp has coordinates, bounds and the hit test.
#include "engine/display/Node.h"

#include "engine/Engine.h"
#include "engine/display/Lineage.h"
#include "engine/tween/Tweens.h"
#include "platform/Device.h"

#include <utility>

namespace mirrowen {

namespace {

std::size_t livingNodes = 0;

} // namespace

Node::Node()
{
    ++livingNodes;
}

Node::~Node()
{
    expire();
    // Children that someone else still holds must not keep a pointer to this parent.
    removeChildren();
    --livingNodes;
}

std::size_t Node::livingCount()
{
    return livingNodes;
}

void Node::addChild(std::shared_ptr<Node> child)
{
    addChildAt(std::move(child), children_.size());
}

void Node::addChildAt(std::shared_ptr<Node> child, std::size_t index)
{
    // A node placed beneath itself would close a loop of ownership and of parent pointers.
    if (!child || child->contains(*this))
        throw std::logic_error("a child must be a node, and neither its own parent nor an ancestor of it");
    // Leaves the old place first, so the index counts the list without the child. Adding the first
    // of 3 children again passes 3, and it is cut to the 2 that remain. The stage flag stays as it
    // was, which is how a move within the stage calls no hook.
    child->detach();
    child->parent_ = this;
    if (child->wantsFrames_)
        markWantsFrames();
    Node& added = *child;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
    // Last, because the hooks may change the tree and should find the child in its place.
    added.followParentOnStage();
}

void Node::removeFromParent()
{
    // The share keeps the node alive while its hooks run, even if the parent was the only holder.
    if (const auto self = detach())
        followParentOnStage();
}

void Node::removeChildren()
{
    // The list is emptied and each parent cleared before the first hook runs, so hooks see a
    // finished removal.
    const auto removed = std::exchange(children_, {});
    for (const auto& child : removed)
        child->parent_ = nullptr;
    for (const auto& child : removed)
        child->followParentOnStage();
}

// Answers the share that the parent held, if there was one.
std::shared_ptr<Node> Node::detach()
{
    if (!parent_)
        return nullptr;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::shared_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The hooks may add and remove nodes. Each node compares itself with its parent, so it hears of a change just once.
void Node::followParentOnStage()
{
    if (onStage_ == (parent_ && parent_->onStage_))
        return;
    onStage_ = !onStage_;
    if (onStage_)
        addedToStage();
    else
        removedFromStage();
    // A copy, because a hook may change the list during the loop; it also keeps the children
    // alive.
    for (const auto& child : std::vector(children_))
        child->followParentOnStage();
}

void Node::markWantsFrames()
{
    // Stops at the first marked node: its ancestors are marked already, since addChildAt() carries
    // the mark upwards and nothing clears it.
    for (Node* node = this; node && !node->wantsFrames_; node = node->parent_)
        node->wantsFrames_ = true;
}

void Node::sortChildren(bool (*isBelow)(const Node&, const Node&))
{
    // An insertion sort: std::stable_sort allocates, and from frame to frame the order hardly changes.
    const auto below = [isBelow](const auto& one, const auto& other) { return isBelow(*one, *other); };
    for (auto next = children_.begin(); next != children_.end(); ++next)
        std::rotate(std::upper_bound(children_.begin(), next, *next, below), next, next + 1);
}

Node* Node::childByName(std::string_view name) const
{
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : found->get();
}

bool Node::contains(const Node& node) const
{
    return &node == this || (node.parent_ && contains(*node.parent_));
}

bool Node::shown() const
{
    return onStage_ && visible_ && (!parent_ || parent_->shown());
}

void Node::dispatch(const Event& event)
{
    const Lineage lineage(*this);
    // The way is fixed before the first listener runs, so a node removed meanwhile still gets the
    // event.
    for (const Ref<Node>& node : lineage.nodes()) {
        if (node)
            node->eventArrived.emit(event);
        if (!event.bubbles)
            break;
    }
}

Tween& Node::tween(double seconds)
{
    return engine().tweens().startOn(*this, seconds);
}

void Node::cancelTweens()
{
    if (hasEngine())
        engine().tweens().cancel(*this);
}

Handle Node::after(double seconds, std::function<void()> call)
{
    return delayedCall(*this, seconds, std::move(call));
}

} // namespace mirrowen
