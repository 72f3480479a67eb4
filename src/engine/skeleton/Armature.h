// A skeleton on the stage: a node whose bones play animations. It moves only while it is on the AnimationClock.
// Its handlers may start animations, join or leave the clock, and destroy it.
#pragma once

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

namespace mirrowen {

class SkeletonFactory;
struct SkeletonPack;

class Armature : public Node {
public:
    enum class Repeat { AsDrawn, Once, Loop };

    // It starts in its rest pose. Throws MissingAsset.
    Armature(const SkeletonFactory& factory, std::string_view skeleton);
    Armature(std::shared_ptr<const SkeletonPack> pack, std::string_view skeleton);

    // These show the animation's start at once, and throw MissingAsset if there is no such animation.
    void play(std::string_view animation, Repeat repeat = Repeat::AsDrawn);
    void stopAt(std::string_view animation);

    void stop(); // the pose stays

    bool playing() const { return playing_; }
    bool hasAnimation(std::string_view animation) const { return data_.findAnimation(animation) != nullptr; }
    std::string_view animation() const; // the last one played or stopped at; empty before the first

    // 1 is as drawn and 0 freezes it, child armatures too. It lasts through changes of animation.
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    Bone* findBone(std::string_view name) const;              // null if absent
    Bone& bone(std::string_view name) const;                  // throws MissingAsset
    Armature& childArmature(std::string_view boneName) const; // likewise

    const SkeletonData& data() const { return data_; }

    // Both fire inside the clock's advance. A looping animation never completes.
    Signal<const std::string& /*label*/, const std::string& /*animation*/> labelReached;
    Signal<const std::string& /*animation*/> completed;

private:
    friend class AnimationClock;

    void buildBones();
    void adoptChildArmature(Bone& bone, const BoneData& data);
    void begin(std::string_view animation);
    void showMoment();
    void showPose();

    void advance(double seconds);
    bool advanceChildren(double seconds);
    bool reportLabelsUpTo(double time);
    void complete();

    std::shared_ptr<const SkeletonPack> pack_;
    const SkeletonData& data_;
    std::vector<std::shared_ptr<Bone>> bones_;
    Pose pose_;
    Pose poseBefore_; // what the animation eases in from

    const AnimationData* animation_ = nullptr;
    double time_ = 0;
    double easeInLeft_ = 0;
    double speed_ = 1;
    std::size_t nextLabel_ = 0;
    unsigned interruptions_ = 0; // tells an advance that a handler has changed what it was doing
    bool playing_ = false;
    bool loops_ = false;
};

} // namespace mirrowen
