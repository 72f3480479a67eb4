// A node's coordinates, bounds and hit test.
#include "engine/display/Node.h"

namespace mirrowen {

Matrix Node::toStage() const
{
    // The node's own transform applies first, then each ancestor's.
    return parent_ ? parent_->toStage() * transform() : transform();
}

Point Node::localToStage(Point local) const
{
    return toStage() * local;
}

Point Node::stageToLocal(Point stage) const
{
    return toStage().inverted() * stage;
}

// Nothing for a subtree without content, so that an empty container does not stretch its parent's bounds.
std::optional<Rect> Node::extent(const Matrix& toSpace) const
{
    std::optional<Rect> all = contentBounds();
    if (all)
        all = toSpace.enclose(*all);
    // Each child is measured directly in the target space; enclosing a box that is already
    // enclosed would enlarge it under rotation.
    if (boundsIncludeChildren())
        for (const auto& child : children_)
            if (const auto part = child->extent(toSpace * child->transform()))
                all = all ? all->united(*part) : *part;
    if (!all || !clipRect_)
        return all;
    // The clip rectangle turns with the node, so its enclosing box is what cuts the bounds.
    const Rect cut = all->intersection(toSpace.enclose(*clipRect_));
    return cut.empty() || clipRect_->empty() ? std::nullopt : std::optional(cut);
}

Rect Node::boundsUnder(const Matrix& toSpace) const
{
    // Without content the bounds are an empty rectangle where the node's origin falls.
    return extent(toSpace).value_or(Rect{toSpace.tx, toSpace.ty, 0, 0});
}

Rect Node::localBounds() const
{
    return boundsUnder({});
}

Rect Node::bounds() const
{
    return boundsUnder(transform());
}

Rect Node::boundsIn(const Node& space) const
{
    // Going straight up to an ancestor is exact, and works while that ancestor is scaled to nothing.
    Matrix toSpace;
    const Node* node = this;
    for (; node && node != &space; node = node->parent_)
        toSpace = node->transform() * toSpace;
    // A null node means that `space` is no ancestor; the loop has then gone up to the root, and
    // the way leads back down from there.
    return boundsUnder(node ? toSpace : space.toStage().inverted() * toSpace);
}

Rect Node::stageBounds() const
{
    return boundsUnder(toStage());
}

void Node::alignPivot(Anchor anchor)
{
    const Rect box = localBounds();
    // The position stays, so the node moves on screen unless its pivot was there already.
    pivot_ = {box.x + box.width * anchor.x, box.y + box.height * anchor.y};
}

void Node::setWidth(double width)
{
    // Keeps a mirrored node mirrored: a natural width of 50 set to 100 gives a scale of 2, or -2.
    // A node without width keeps its scale.
    if (const double natural = localBounds().width; natural > 0)
        scaleX_ = (scaleX_ < 0 ? -width : width) / natural;
}

void Node::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        scaleY_ = (scaleY_ < 0 ? -height : height) / natural;
}

void Node::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

bool Node::contentContains(Point local) const
{
    const auto content = contentBounds();
    return content && content->contains(local);
}

Node* Node::hitTest(Point local, Reach reach)
{
    if (!visible_ || !touchable_ || (clipRect_ && !clipRect_->contains(local)))
        return nullptr;
    // From the last child to the first, since later ones are drawn on top.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        const Matrix placement = (*child)->transform();
        // A child scaled to nothing has no inverse and cannot be hit.
        if (placement.determinant() == 0)
            continue;
        if (Node* hit = (*child)->hitTest(placement.inverted() * local, reach))
            return hit;
    }
    // Own content comes last because it lies beneath the children.
    return contentContains(local) || (reach == Reach::Wheel && wheelAreaContains(local)) ? this : nullptr;
}

} // namespace mirrowen
