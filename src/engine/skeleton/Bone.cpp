/*
 * Splits a bone into an outer node for the game and an inner one for animations. show() writes a
 * pose to the inner node, which draws the chosen picture and carries whatever is attached.
 */
#include "engine/skeleton/Bone.h"

#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace mirrowen {

class Bone::Posed : public Node {
public:
    explicit Posed(Point joint) : joint_(joint) {}

    const Frame* picture = nullptr;

protected:
    std::optional<Rect> contentBounds() const override
    {
        return picture ? std::optional(placement().enclose(picture->trimmed)) : std::nullopt;
    }

    void drawContent(Painter& painter) const override
    {
        if (picture)
            painter.draw(*picture, placement());
    }

private:
    // A picture's origin is the figure's, and this node's is the joint.
    Matrix placement() const { return {.tx = -picture->origin.x - joint_.x, .ty = -picture->origin.y - joint_.y}; }

    // With a joint at (30, 40) and a picture origin of (5, 5), the picture is drawn moved by (-35,
    // -45), so that it turns about the joint.
    Point joint_;
};

Bone::Bone(const BoneData& data, const Atlas& atlas) : posed_(std::make_shared<Posed>(data.joint))
{
    // An empty name keeps its place as a null, because poses choose pictures by index.
    for (const std::string& name : data.pictures)
        pictures_.push_back(name.empty() ? nullptr : &atlas.frame(name));
    if (data.additive)
        posed_->setBlend(Blend::Add);
    addChild(posed_);
}

const Frame* Bone::picture() const
{
    return static_cast<const Posed&>(*posed_).picture;
}

void Bone::show(const BonePose& pose, Point offset)
{
    auto& posed = static_cast<Posed&>(*posed_);
    // kHidden, -1, becomes a huge index here and so finds no picture. Only kHidden also hides the
    // attached nodes; an empty picture leaves them visible.
    const auto index = static_cast<std::size_t>(pose.picture);
    posed.picture = index < pictures_.size() ? pictures_[index] : nullptr;
    posed.setVisible(pose.picture != BonePose::kHidden);
    posed.setPosition(offset);
    posed.setRotation(pose.rotation);
    posed.setScaleX(pose.scaleX);
    posed.setScaleY(pose.scaleY);
    posed.setAlpha(pose.alpha);
}

} // namespace mirrowen
