/*
 * Works out a skeleton's pose at a given time, keeping no state between calls. sample() starts
 * from the rest pose and lets each track change one number of one bone, with valueAt() finding
 * that number between keys.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirrowen {

BonePose BonePose::towards(const BonePose& other, double fraction) const
{
    // From 170 to -170 degrees the difference is -340, which remainder makes 20. Counting back
    // from the target ends exactly on its rotation, with no whole turns left over.
    const double turn = std::remainder(other.rotation - rotation, 2 * std::numbers::pi);
    return {shift + (other.shift - shift) * fraction,  other.rotation - turn * (1 - fraction),
            std::lerp(scaleX, other.scaleX, fraction), std::lerp(scaleY, other.scaleY, fraction),
            std::lerp(alpha, other.alpha, fraction),   other.picture};
}

double Track::valueAt(double time) const
{
    time -= lag;
    // floor also wraps times before zero: with a period of 1 and a lag of 0.3, time 0.1 becomes
    // -0.2 and then 0.8.
    if (period > 0)
        time -= period * std::floor(time / period);

    // This finds the first key strictly later than the time, so the division below is never by
    // zero, and of several keys at one time the last counts. Outside the keys, the nearest one's
    // value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->ease)
        return last.value;
    return std::lerp(last.value, next->value, eased(*next->ease, (time - last.time) / (next->time - last.time)));
}

void Track::apply(double time, Pose& pose) const
{
    const double value = valueAt(time);
    BonePose& target = pose[bone];
    switch (channel) {
    case Channel::X: target.shift.x += value; break;
    case Channel::Y: target.shift.y += value; break;
    case Channel::Rotation: target.rotation += value; break;
    case Channel::ScaleX: target.scaleX *= value; break;
    case Channel::ScaleY: target.scaleY *= value; break;
    case Channel::Alpha: target.alpha = value; break;
    case Channel::Picture: target.picture = static_cast<int>(value); break;
    }
}

const AnimationData* SkeletonData::findAnimation(std::string_view animationName) const
{
    const auto found = std::ranges::find(animations, animationName, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

void SkeletonData::restPose(Pose& pose) const
{
    pose.resize(bones.size());
    std::ranges::transform(bones, pose.begin(), &BoneData::rest);
}

void SkeletonData::sample(const AnimationData& animation, double time, Pose& pose) const
{
    // Tracks add to and multiply what they find, so without this reset each frame would pile onto
    // the last.
    restPose(pose);
    for (const Track& track : animation.tracks)
        track.apply(time, pose);
}

Point SkeletonData::offsetFromParent(std::size_t bone, const BonePose& pose) const
{
    const BoneData& data = bones[bone];
    // Joints at (50, 80) and, for the parent, (50, 60) give (0, 20) plus the shift. The parent's
    // turn and scale are left out, as its node applies them.
    return data.joint - (data.parent ? bones[*data.parent].joint : Point{}) + pose.shift;
}

} // namespace mirrowen
