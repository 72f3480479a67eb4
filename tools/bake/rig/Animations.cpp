/*
 * Turns animation elements into the tracks and labels of a skeleton's animations. readAnimations
 * goes over the elements twice, first for timing and then for content, because key times, lags and
 * cues are all scaled by a duration that a later element of the same name may still set. For a
 * move, AnimationReader pairs the bones it names with the rows of kDrives whose attribute is
 * present, and trackOf makes a track of each pair.
 */
#include "bake/rig/Animations.h"

#include "bake/rig/Keys.h"

#include <fmt/core.h>

#include <numbers>

namespace mirrowen::bake {

namespace {

using Channel = Track::Channel;

constexpr double kPercent = 100;

// How an attribute of a <move> drives a channel: the channel takes `base` + `factor` times the value written.
struct Drive {
    const char* attribute;
    Channel channel;
    // In the units of the attribute, before `factor` and `base` are applied.
    double neutral = 0;
    double factor = 1;
    double base = 0;
};

// An attribute with two rows makes two tracks. A squash of 20 gives ScaleX 1 + 20/100 = 1.2 and
// ScaleY 1 - 20/100 = 0.8, and its neutral 0 gives 1 for both.
constexpr Drive kDrives[] = {
    {"x", Channel::X},
    {"y", Channel::Y},
    {"rotate", Channel::Rotation, 0, std::numbers::pi / 180},
    {"scale", Channel::ScaleX, 1},
    {"scale", Channel::ScaleY, 1},
    {"scale-x", Channel::ScaleX, 1},
    {"scale-y", Channel::ScaleY, 1},
    {"squash", Channel::ScaleX, 0, 1 / kPercent, 1},
    {"squash", Channel::ScaleY, 0, -1 / kPercent, 1},
    {"opacity", Channel::Alpha, 1},
    {"look", Channel::Picture},
};

// A look's number is its place in the list, so in "open, shut" the look "shut" is 1. "hide" and
// "show" are tested first and hide looks of those names; "show" is picture 0.
double lookNumber(const std::vector<std::string>& looks, const std::string& name)
{
    if (name == "hide")
        return BonePose::kHidden;
    if (name == "show")
        return 0;
    const auto found = std::ranges::find(looks, name);
    if (found == looks.end())
        throw ValueError(fmt::format("the bone has no look '{}'", name));
    return static_cast<double>(found - looks.begin());
}

struct AnimationReader {
    const std::vector<BoneData>& bones;
    const LookNames& looks;
    AnimationData& animation;

    void readChildren(const Element& parent)
    {
        for (const auto& child : parent.children()) {
            if (child.tag() == "move")
                readMove(child);
            else if (child.tag() == "cue")
                readCue(child);
            else if (child.isShape())
                readChildren(child);
            else
                child.fail(fmt::format("an animation holds moves and cues, not <{}>", child.tag()));
        }
    }

    void readCue(const Element& cue)
    {
        cue.allowOnly({"at", "name"});
        const double at = cue.number("at");
        if (at < 0 || at > kPercent)
            cue.fail("'at' runs from 0 to 100");
        // A cue at 25 in an animation of 2 seconds falls at 0.5 seconds.
        animation.labels.push_back({at / kPercent * animation.duration, cue.text("name")});
        // Several elements may add to one animation, so the order is restored after each cue. A
        // stable sort leaves cues of the same time as they were written.
        std::ranges::stable_sort(animation.labels, {}, &AnimationData::Label::time);
    }

    void readMove(const Element& move)
    {
        move.allowOnly({"bone", "x", "y", "rotate", "scale", "scale-x", "scale-y", "squash", "opacity", "look", "ease",
                        "times", "lag", "stagger"});
        double lag = move.number("lag", 0);
        try {
            for (const std::size_t bone : bonesOf(move)) {
                for (const Drive& drive : kDrives)
                    if (move.has(drive.attribute))
                        animation.tracks.push_back(trackOf(move, drive, bone, lag));
                // Moves on after all the tracks of a bone, so that they share one lag. Lag 10 and
                // stagger 5 give three bones 10, 15 and 20.
                lag += move.number("stagger", 0);
            }
        } catch (const ValueError& error) {
            // The parsers of keys and looks know only the text, so their errors are reported
            // through the element here.
            move.fail(error.what());
        }
    }

    // Bones come in the order the names are written, and stagger follows that order. A name
    // matches every bone that bears it, and a trailing '?' lets it match none.
    std::vector<std::size_t> bonesOf(const Element& move) const
    {
        std::vector<std::size_t> found;
        for (auto name : move.value("bone").list()) {
            const bool optional = name.ends_with('?');
            if (optional)
                name.pop_back();
            if (!optional && std::ranges::count(bones, name, &BoneData::name) == 0)
                move.fail(fmt::format("the rig has no bone '{}'", name));
            for (std::size_t bone = 0; bone < bones.size(); ++bone)
                if (bones[bone].name == name)
                    found.push_back(bone);
        }
        return found;
    }

    KeyNotation notationOf(const Element& move, const Drive& drive, std::size_t bone) const
    {
        // No ease is set for looks, which tells parseKeys that the values jump. Keys that start
        // late begin with the picture of the bone's rest pose.
        if (drive.channel == Channel::Picture)
            return {.neutral = static_cast<double>(bones[bone].rest.picture),
                    .valueOf = [&names = looks[bone]](const std::string& name) { return lookNumber(names, name); }};
        // Opacity swings round the bone's own rest alpha, not the table's 1.
        return {drive.channel == Channel::Alpha ? bones[bone].rest.alpha : drive.neutral,
                easeNamed(move.text("ease", "smooth")), [](const std::string& word) { return Value(word).number(); }};
    }

    Track trackOf(const Element& move, const Drive& drive, std::size_t bone, double lag) const
    {
        const double times = move.number("times", 1);
        if (times <= 0)
            move.fail("'times' must be above 0");
        const std::string text = move.text(drive.attribute);
        // With 'times' at 4, an animation of 2 seconds has cycles of 0.5 seconds. Keys and lag are
        // measured in cycles, so a lag of 50 is then 0.25 seconds.
        const double cycle = animation.duration / times;
        const bool repeats = animation.loops || move.has("times") || text.find('~') != std::string::npos;

        Track track{bone, drive.channel, parseKeys(text, notationOf(move, drive, bone)), lag / kPercent * cycle,
                    repeats ? cycle : 0};
        // Without a duration all the keys would fall on time 0. One key is a pose and may stay,
        // but a single late key counts as two, since parseKeys puts a neutral one before it.
        if (cycle == 0 && track.keys.size() > 1)
            move.fail("an animation that moves needs 'seconds'");
        for (Track::Key& key : track.keys) {
            key.time *= cycle;
            // This also converts the neutral keys that parseKeys added, which is why neutrals are
            // given in written units.
            key.value = drive.base + drive.factor * key.value;
        }
        return track;
    }
};

void readTiming(const Element& element, AnimationData& animation)
{
    element.allowOnly({"name", "seconds", "loop", "ease-in"});
    // What is not written keeps its value, so an element does not undo the timing set by an
    // earlier one of the same name.
    animation.duration = element.number("seconds", animation.duration);
    animation.easeIn = element.number("ease-in", animation.easeIn);
    if (element.has("loop"))
        animation.loops = element.value("loop").isTrue();
    if (animation.duration < 0)
        element.fail("'seconds' cannot be negative");
}

} // namespace

AnimationData& animationNamed(SkeletonData& skeleton, const std::string& name)
{
    const auto found = std::ranges::find(skeleton.animations, name, &AnimationData::name);
    // The reference points into the vector, and adding another animation can invalidate it.
    return found != skeleton.animations.end() ? *found : skeleton.animations.emplace_back(AnimationData{.name = name});
}

void readAnimations(const std::vector<Element>& elements, const LookNames& looks, SkeletonData& skeleton)
{
    for (const auto& element : elements)
        for (const auto& name : element.value("name").list())
            readTiming(element, animationNamed(skeleton, name));
    // The first pass has added every name, so nothing is added here while a reader holds its
    // reference.
    for (const auto& element : elements)
        for (const auto& name : element.value("name").list())
            AnimationReader{skeleton.bones, looks, animationNamed(skeleton, name)}.readChildren(element);
}

} // namespace mirrowen::bake
