/*
 * Poses a rig and writes it out as SVG, bone by bone in index order, so later bones cover earlier
 * ones. Each bone combines its own placement, opacity and blending with its parent's, then shows
 * its picture, its nested rig and its attachment, in that order. A nested rig goes through the
 * same steps, starting from the state of the bone that holds it. Drawings are collected as shared
 * definitions beside the body, and the two are joined only when the markup is asked for.
 */
#include "bake/rig/Scene.h"

#include "bake/source/Drawing.h"

#include <fmt/core.h>

#include <cmath>

namespace mirrowen::bake {

namespace {

Matrix localPlace(const SkeletonData& skeleton, std::size_t bone, const BonePose& pose)
{
    return Matrix::place(skeleton.offsetFromParent(bone, pose), pose.scaleX, pose.scaleY, pose.rotation);
}

std::string transformOf(const Matrix& m)
{
    return fmt::format(R"svg(transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.3f} {:.3f})")svg", m.a, m.b, m.c, m.d,
                       m.tx, m.ty);
}

// Scaled to nothing, or so nearly that it would be written so. The renderer refuses such a transform.
bool isCollapsed(const Matrix& placement)
{
    constexpr double kLeastArea = 1e-4;
    // The sign is dropped because a flipped bone has a negative determinant yet is still visible.
    return std::abs(placement.determinant()) < kLeastArea;
}

} // namespace

Pose Shot::pose() const
{
    Pose pose;
    if (animation.empty()) {
        rig->skeleton.restPose(pose);
        return pose;
    }
    const AnimationData* data = rig->skeleton.findAnimation(animation);
    if (!data)
        throw std::runtime_error(fmt::format("the rig {} has no animation '{}'", rig->skeleton.name, animation));
    rig->skeleton.sample(*data, time, pose);
    return pose;
}

std::optional<Matrix> Shot::placeOf(std::string_view bone) const
{
    const auto& bones = rig->skeleton.bones;
    const auto found = std::ranges::find(bones, bone, &BoneData::name);
    if (found == bones.end())
        return std::nullopt;
    const Pose posed = pose();
    Matrix place;
    // Climbs from the bone to its root, putting each parent's placement on the left, so a point
    // passes through the innermost bone first.
    for (std::optional<std::size_t> index = found - bones.begin(); index; index = bones[*index].parent)
        place = localPlace(rig->skeleton, *index, posed[*index]) * place;
    return place;
}

void Scene::add(const Shot& shot, const Matrix& placement)
{
    addRig(shot, {placement});
}

std::string Scene::use(const Frame& frame, const Matrix& placement)
{
    // The first drawing under a name is the one kept. The definition lands in this scene alone, so
    // the returned markup must be added to the same scene.
    if (defined_.insert(frame.name).second)
        definitions_ += fmt::format(R"(<g id="{}">{}</g>)", frame.name, withIdPrefix(frame.markup, frame.name));
    return fmt::format(R"(<use href="#{}" {}/>)", frame.name, transformOf(placement));
}

std::string Scene::markup() const
{
    return fmt::format("<defs>{}</defs>{}", definitions_, body_);
}

void Scene::addRig(const Shot& shot, const Inherited& outer)
{
    const SkeletonData& skeleton = shot.rig->skeleton;
    const Pose pose = shot.pose();
    std::vector<Inherited> states;
    // Relies on parents coming before their children, as states holds only the bones already
    // passed. A hidden bone is recorded too, with an alpha of 0 that its descendants inherit.
    for (std::size_t index = 0; index < pose.size(); ++index) {
        const BoneData& bone = skeleton.bones[index];
        const Inherited parent = bone.parent ? states[*bone.parent] : outer;
        const bool hidden = pose[index].picture == BonePose::kHidden || shot.hiddenBones.contains(bone.name);
        // The test for a parent matters: a root takes its state from outside, where drawn is true,
        // and would otherwise switch on the whole rig despite onlyBone.
        const bool drawn = shot.onlyBone.empty() || bone.name == shot.onlyBone || (bone.parent && parent.drawn);
        states.push_back({parent.placement * localPlace(skeleton, index, pose[index]),
                          hidden ? 0 : parent.alpha * pose[index].alpha, parent.additive || bone.additive, drawn});
        if (drawn && states.back().alpha > 0 && !isCollapsed(states.back().placement))
            addBone(shot, bone, pose[index].picture, states.back());
    }
}

void Scene::addBone(const Shot& shot, const BoneData& bone, int picture, const Inherited& state)
{
    // Shifts the drawing so that its joint lands on the bone's origin, the point it turns about.
    // Attachments use the unshifted placement, so they are measured from the joint.
    const Matrix figure = state.placement * Matrix{.tx = -bone.joint.x, .ty = -bone.joint.y};
    // SVG has no additive blending; "screen" comes closest.
    if (picture < std::ssize(bone.pictures) && !bone.pictures[picture].empty())
        body_ += fmt::format(R"(<g opacity="{:.3f}"{}>{}</g>)", state.alpha,
                             state.additive ? R"( style="mix-blend-mode:screen")" : "",
                             use(pack_.picture(bone.pictures[picture]), figure));
    if (!bone.childSkeleton.empty())
        addRig(childShot(shot, bone), {figure, state.alpha, state.additive});
    if (const auto attached = shot.attachments.find(bone.name); attached != shot.attachments.end())
        body_ += fmt::format("<g {}>{}</g>", transformOf(state.placement), attached->second);
}

Shot Scene::childShot(const Shot& parent, const BoneData& bone) const
{
    const Rig* child = pack_.find(bone.childSkeleton);
    // A held pose stays at time 0, while the bone's usual animation runs on the parent's clock.
    // Hidden bones, attachments and onlyBone are not passed down.
    if (const auto held = parent.childPoses.find(bone.name); held != parent.childPoses.end())
        return {child, held->second};
    return {child, bone.childAnimation, parent.time};
}

} // namespace mirrowen::bake
