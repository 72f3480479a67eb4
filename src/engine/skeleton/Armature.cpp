/*
 * Builds a tree of bones from a skeleton's data and poses it as time passes. play() and stopAt()
 * choose an animation and show its start. The clock's advance() then moves the child armatures,
 * the time and the pose, and last reports labels and completion. Handlers may change or destroy
 * the armature, so the code checks for both before it goes on.
 */
#include "engine/skeleton/Armature.h"

#include "engine/MissingAsset.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/skeleton/SkeletonPack.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

// Sixty steps of a sixtieth must reach one second, whichever way they were rounded.
constexpr double kTimeTolerance = 1e-9;

const SkeletonData& skeletonIn(const SkeletonPack& pack, std::string_view name)
{
    if (const SkeletonData* data = pack.find(name))
        return *data;
    throw MissingAsset(fmt::format("skeleton {}", name));
}

} // namespace

Armature::Armature(const SkeletonFactory& factory, std::string_view skeleton)
    : Armature(factory.packOf(skeleton), skeleton)
{
}

// The parameter has been moved from by the time data_ is set, so the skeleton is looked up through
// pack_, which is declared first. Holding the pack keeps the atlas and the skeleton's data alive.
Armature::Armature(std::shared_ptr<const SkeletonPack> pack, std::string_view skeleton)
    : pack_(std::move(pack)), data_(skeletonIn(*pack_, skeleton))
{
    buildBones();
    data_.restPose(pose_);
    poseBefore_ = pose_;
    showPose();
}

void Armature::buildBones()
{
    // bones_ keeps the order of data_.bones, so one index serves both and the pose too. A parent
    // must come earlier, or its node would not exist yet.
    for (const BoneData& data : data_.bones) {
        const auto& bone = bones_.emplace_back(std::make_shared<Bone>(data, pack_->atlas));
        (data.parent ? *bones_[*data.parent]->posed_ : *this).addChild(bone);
        if (!data.childSkeleton.empty())
            adoptChildArmature(*bone, data);
    }
}

void Armature::adoptChildArmature(Bone& bone, const BoneData& data)
{
    auto& child = bone.attach<Armature>(pack_, data.childSkeleton);
    // An attached node starts at the joint. For a joint at (30, 40) the child goes to (-30, -40),
    // which puts its origin back on the figure's.
    child.setPosition(Point{} - data.joint); // it is drawn in its parent's coordinates
    if (!data.childAnimation.empty())
        child.play(data.childAnimation);
    bone.childArmature_ = child;
}

void Armature::play(std::string_view animation, Repeat repeat)
{
    const bool wasPosed = animation_ != nullptr;
    begin(animation);
    playing_ = true;
    // An animation of no length must not loop: fmod would divide by zero, and advance() would take
    // away nothing for ever.
    loops_ = animation_->duration > 0 && (repeat == Repeat::AsDrawn ? animation_->loops : repeat == Repeat::Loop);
    if (wasPosed) {
        // The first animation has only the rest pose before it and starts without easing. Later
        // ones ease from what is on show, even if that was itself halfway through easing.
        easeInLeft_ = animation_->easeIn;
        poseBefore_ = pose_;
    }
    showMoment();
}

void Armature::stopAt(std::string_view animation)
{
    begin(animation);
    showMoment();
}

void Armature::stop()
{
    playing_ = false;
    ++interruptions_;
}

// The search comes before any change, so an unknown name leaves the present animation running.
// stop() raises the count even when the same animation starts again, so that an advance under way
// notices.
void Armature::begin(std::string_view animation)
{
    const AnimationData* found = data_.findAnimation(animation);
    if (!found)
        throw MissingAsset(fmt::format("animation {} of skeleton {}", animation, data_.name));
    stop();
    animation_ = found;
    time_ = easeInLeft_ = 0;
    nextLabel_ = 0;
}

std::string_view Armature::animation() const
{
    return animation_ ? animation_->name : std::string_view();
}

Bone* Armature::findBone(std::string_view name) const
{
    const auto found = std::ranges::find(data_.bones, name, &BoneData::name);
    return found == data_.bones.end() ? nullptr : bones_[static_cast<std::size_t>(found - data_.bones.begin())].get();
}

Bone& Armature::bone(std::string_view name) const
{
    if (Bone* found = findBone(name))
        return *found;
    throw MissingAsset(fmt::format("bone {} of skeleton {}", name, data_.name));
}

Armature& Armature::childArmature(std::string_view boneName) const
{
    if (Armature* child = bone(boneName).childArmature())
        return *child;
    throw MissingAsset(fmt::format("child armature on bone {} of skeleton {}", boneName, data_.name));
}

void Armature::showMoment()
{
    const double duration = animation_->duration;
    // advance() shows the pose before it wraps the time, so a loop of 1 second at 1.05 is sampled
    // at 0.05. Without looping, the last moment holds.
    data_.sample(*animation_, loops_ ? std::fmod(time_, duration) : std::min(time_, duration), pose_);
    if (easeInLeft_ > 0) {
        // With 0.1 of 0.2 seconds left, half the time has passed and QuadOut gives 0.75 of the
        // way.
        const double fraction = eased(Ease::QuadOut, 1 - easeInLeft_ / animation_->easeIn);
        for (std::size_t i = 0; i < pose_.size(); ++i)
            pose_[i] = poseBefore_[i].towards(pose_[i], fraction);
    }
    showPose();
}

void Armature::showPose()
{
    for (std::size_t i = 0; i < bones_.size(); ++i)
        bones_[i]->show(pose_[i], data_.offsetFromParent(i, pose_[i]));
}

void Armature::advance(double seconds)
{
    seconds *= speed_;
    // Children move even when this armature is not playing. playing_ is read after them, because a
    // child's handler may have just stopped it.
    if (seconds <= 0 || !advanceChildren(seconds) || !playing_)
        return;

    time_ += seconds;
    easeInLeft_ -= seconds;
    showMoment();

    // A step may span several rounds: with a duration of 0.5, a time of 1.2 becomes 0.7 and then
    // 0.2, and each round reports its labels. The remainder is kept, so loops do not drift.
    while (reportLabelsUpTo(time_ + kTimeTolerance) && time_ + kTimeTolerance >= animation_->duration) {
        if (!loops_)
            return complete();
        time_ -= animation_->duration;
        nextLabel_ = 0;
    }
}

// False if a child's handler destroyed this armature.
bool Armature::advanceChildren(double seconds)
{
    const Ref<Armature> self = *this;
    for (const auto& bone : bones_) {
        if (Armature* child = bone->childArmature()) {
            child->advance(seconds);
            if (!self)
                return false;
        }
    }
    return true;
}

// False if a handler interrupted the animation or destroyed this armature.
bool Armature::reportLabelsUpTo(double time)
{
    const Ref<Armature> self = *this;
    const unsigned interruptionsBefore = interruptions_;
    while (nextLabel_ < animation_->labels.size() && animation_->labels[nextLabel_].time <= time) {
        {
            // This keeps the signal alive while its handlers run. It must be released before the
            // check below, or a destroyed armature would still seem to live.
            const auto pinned = keepAlive();
            labelReached.emit(animation_->labels[nextLabel_++].name, animation_->name);
        }
        if (!self || interruptions_ != interruptionsBefore)
            return false;
    }
    return true;
}

void Armature::complete()
{
    // Cleared before the handlers run, so that one which calls play() is not undone. The caller
    // touches no member afterwards.
    playing_ = false;
    const auto pinned = keepAlive();
    completed.emit(animation_->name);
}

} // namespace mirrowen
