// Reads a pack's skeleton data. Channels and eases are stored as their numbers; an ease of -1 is a jump.
#include "engine/MissingAsset.h"
#include "engine/skeleton/SkeletonData.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace mirrowen {

namespace {

// The path in the message is made of element names alone, so it tells which kind of element failed
// and not which one among its siblings.
void require(bool sound, pugi::xml_node element)
{
    if (!sound)
        throw MissingAsset("sound skeleton data at " + element.path());
}

// Attributes that are left out read as 0, except scales and alpha, which default to 1: a bone that
// states nothing rests unshifted, at full size and opaque.
BonePose readRestPose(pugi::xml_node element)
{
    return {{element.attribute("shiftX").as_double(), element.attribute("shiftY").as_double()},
            element.attribute("rotation").as_double(),
            element.attribute("scaleX").as_double(1),
            element.attribute("scaleY").as_double(1),
            element.attribute("alpha").as_double(1),
            element.attribute("picture").as_int()};
}

BoneData readBone(pugi::xml_node element, std::size_t bonesBefore)
{
    BoneData bone;
    bone.name = element.attribute("name").value();
    // A parent is the index of a bone already read, so parents stand before their children and no
    // chain of parents can form a loop. The first bone can have none, since not even 0 is below 0.
    if (const auto parent = element.attribute("parent")) {
        bone.parent = parent.as_uint();
        require(*bone.parent < bonesBefore, element);
    }
    bone.joint = {element.attribute("x").as_double(), element.attribute("y").as_double()};
    bone.rest = readRestPose(element);
    bone.additive = element.attribute("additive").as_bool();
    bone.childSkeleton = element.attribute("child").value();
    bone.childAnimation = element.attribute("play").value();
    for (const auto picture : element.children("picture"))
        bone.pictures.emplace_back(picture.attribute("frame").value());
    return bone;
}

// The keys are one flat text of time, value and ease in turn: "0 1 -1 0.5 2 0" gives a key of
// value 1 at time 0 without an ease, then one of value 2 at 0.5 with ease 0.
std::vector<Track::Key> readKeys(pugi::xml_node element)
{
    std::vector<Track::Key> keys;
    std::istringstream text(element.attribute("keys").value());
    Track::Key key;
    for (int ease = 0; text >> key.time >> key.value >> ease;) {
        // Checked before the cast below, so that no number past the last ease becomes an Ease.
        require(ease <= static_cast<int>(Ease::ElasticInOut), element);
        key.ease = ease < 0 ? std::nullopt : std::optional(static_cast<Ease>(ease));
        keys.push_back(key);
    }
    // A word that is no number stops the loop short of the end, which eof() reveals. An absent or
    // empty attribute fails for want of keys. Keys may share a time but not go back in it.
    require(text.eof() && !keys.empty() && std::ranges::is_sorted(keys, {}, &Track::Key::time), element);
    return keys;
}

Track readTrack(pugi::xml_node element, std::size_t boneCount)
{
    const std::size_t bone = element.attribute("bone").as_uint();
    const unsigned channel = element.attribute("channel").as_uint();
    // Both numbers index something later: the bone must be one of this skeleton's, and the channel
    // must be known before it is cast.
    require(bone < boneCount && channel <= static_cast<unsigned>(Track::Channel::Picture), element);
    return {bone, static_cast<Track::Channel>(channel), readKeys(element), element.attribute("lag").as_double(),
            element.attribute("period").as_double()};
}

AnimationData readAnimation(pugi::xml_node element, std::size_t boneCount)
{
    AnimationData animation;
    animation.name = element.attribute("name").value();
    animation.duration = element.attribute("duration").as_double();
    animation.loops = element.attribute("loops").as_bool();
    animation.easeIn = element.attribute("easeIn").as_double();
    for (const auto track : element.children("track"))
        animation.tracks.push_back(readTrack(track, boneCount));
    for (const auto label : element.children("label"))
        animation.labels.push_back({label.attribute("time").as_double(), label.attribute("name").value()});
    return animation;
}

SkeletonData readSkeleton(pugi::xml_node element)
{
    SkeletonData skeleton;
    skeleton.name = element.attribute("name").value();
    // Bones come first, because each track's bone is checked against their final count.
    for (const auto bone : element.children("bone"))
        skeleton.bones.push_back(readBone(bone, skeleton.bones.size()));
    for (const auto animation : element.children("animation"))
        skeleton.animations.push_back(readAnimation(animation, skeleton.bones.size()));
    return skeleton;
}

} // namespace

// One unsound element abandons the whole pack, as nothing here catches what require() throws. A
// pack without skeletons gives an empty list.
std::vector<SkeletonData> SkeletonData::load(const std::filesystem::path& file)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()) || !document.child("skeletons"))
        throw MissingAsset("skeleton pack " + file.string());

    std::vector<SkeletonData> skeletons;
    for (const auto element : document.child("skeletons").children("skeleton"))
        skeletons.push_back(readSkeleton(element));
    return skeletons;
}

} // namespace mirrowen
