// One bone of an armature. As a node it is the game's own: its opacity and visibility can be set and tweened, and no
// animation touches them. Animations move an inner node, which shows the picture and carries everything else.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Armature;
class Atlas;
struct BoneData;
struct BonePose;

class Bone : public Node {
public:
    Bone(const BoneData& data, const Atlas& atlas);

    // Makes a node that moves with the bone, with its origin at the joint: hat_ = bone.attach<Clip>(frames);
    template <class T = Node, class... Args>
    T& attach(Args&&... args)
    {
        return posed_->add<T>(std::forward<Args>(args)...);
    }

    // Null unless the art put one here. It moves on with its parent, and keeps its own animation or pose.
    Armature* childArmature() const { return childArmature_.get(); }

    // The picture that the present pose shows, or null.
    const Frame* picture() const;

private:
    friend class Armature;
    class Posed;

    void show(const BonePose& pose, Point offset);

    std::vector<const Frame*> pictures_; // the armature keeps their atlas
    std::shared_ptr<Node> posed_;
    Ref<Armature> childArmature_;
};

} // namespace mirrowen
