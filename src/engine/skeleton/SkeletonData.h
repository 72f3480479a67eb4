// A skeleton as the bake wrote it (docs/rigs.md): its bones, its animations, and the pose at any moment of one.
// It knows nothing of textures or nodes, so the bake draws its still pictures from the very same poses.
#pragma once

#include "engine/Geometry.h"
#include "engine/tween/Ease.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

// How one bone stands: moved from its joint, and turned and scaled about it.
struct BonePose {
    static constexpr int kHidden = -1; // as a picture: hides the bone with all that it carries

    Point shift;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    int picture = 0;

    // Part of the way to another pose, turning the short way round. The picture is the other's at once.
    BonePose towards(const BonePose& other, double fraction) const;
};

using Pose = std::vector<BonePose>; // one for each bone

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; // always an earlier bone
    Point joint;                       // in the figure's coordinates, like the pictures
    BonePose rest;
    bool additive = false;
    std::vector<std::string> pictures; // frame names; an empty one draws nothing
    std::string childSkeleton;
    std::string childAnimation; // what the child plays from the start, if anything
};

// One number of one bone over time. Shifts and turns add to the pose, scales multiply it, the rest replace it.
struct Track {
    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Picture };

    struct Key {
        double time = 0;
        double value = 0;
        std::optional<Ease> ease; // of the way here from the key before; with none the value jumps
    };

    std::size_t bone = 0;
    Channel channel = Channel::X;
    std::vector<Key> keys; // at least one, in order of time
    double lag = 0;
    double period = 0; // above 0, the keys repeat

    double valueAt(double time) const;
    void apply(double time, Pose& pose) const;
};

struct AnimationData {
    struct Label {
        double time = 0;
        std::string name;
    };

    std::string name;
    double duration = 0;
    bool loops = false;
    double easeIn = 0; // seconds over which it takes over from the pose shown before
    std::vector<Track> tracks;
    std::vector<Label> labels; // in order of time
};

struct SkeletonData {
    // All the skeletons of a pack. Throws MissingAsset if the file is absent or damaged.
    static std::vector<SkeletonData> load(const std::filesystem::path& file);

    std::string name;
    std::vector<BoneData> bones; // in drawing order, each straight after its parent or its elder sibling's subtree
    std::vector<AnimationData> animations;

    const AnimationData* findAnimation(std::string_view animationName) const;

    // These allocate nothing once `pose` has its size.
    void restPose(Pose& pose) const;
    void sample(const AnimationData& animation, double time, Pose& pose) const;

    // Where a posed bone's joint lies, measured from its parent's.
    Point offsetFromParent(std::size_t bone, const BonePose& pose) const;
};

} // namespace mirrowen
