/*
 * Turns rig elements into skeletons and adds them to the pack. The tree is walked depth first, so
 * a bone is stored after its parent and ahead of its own children, and Scene later paints in that
 * same index order. Neighbouring children without rigging are gathered into one picture, while
 * animations are only collected on the way and read once the bones exist. A rig nested in a bone
 * gets its own reader on the same pack, and is stored there before the rig that holds it.
 */
#include "bake/rig/RigReader.h"

#include "bake/art/Frames.h"
#include "bake/rig/Animations.h"
#include "bake/source/Drawing.h"
#include "bake/source/Tags.h"

#include <fmt/core.h>

#include <numbers>

namespace mirrowen::bake {

namespace {

// Whether an element is more than a drawing: a piece of rigging, or a group or shape that holds one.
bool holdsRigging(const Element& element)
{
    if (isRigTag(element.tag()))
        return true;
    // Only groups and shapes are searched. Another tag counts as a plain drawing, whatever it
    // contains.
    return (element.tag() == "g" || element.isShape()) && std::ranges::any_of(element.children(), holdsRigging);
}

bool drawsAnything(std::string_view markup)
{
    // The space after "line" keeps a linearGradient from counting as ink, while "poly" covers both
    // polygon and polyline.
    constexpr std::string_view kInkTags[] = {"<path", "<rect", "<circle", "<ellipse", "<line ", "<poly", "<use"};
    return std::ranges::any_of(kInkTags, [&](auto tag) { return markup.find(tag) != std::string_view::npos; });
}

Point pairOf(const Element& element, const Value& value)
{
    const auto words = value.list();
    if (words.empty() || words.size() > 2 || !Value(words.front()).asNumber() || !Value(words.back()).asNumber())
        element.fail(fmt::format("'{}' is not one or two numbers", value.text()));
    // A single word is both front and back, so "2" gives {2, 2} and "2 3" gives {2, 3}.
    return {Value(words.front()).number(), Value(words.back()).number()};
}

// False if the attribute is not one that places a thing.
bool readPlacement(const Element& element, const std::string& name, const Value& value, BonePose& pose)
{
    if (name == "x") {
        pose.shift.x = element.number("x");
    } else if (name == "y") {
        pose.shift.y = element.number("y");
    } else if (name == "rotate") {
        pose.rotation = element.number("rotate") * std::numbers::pi / 180;
    } else if (name == "opacity") {
        pose.alpha = element.number("opacity");
    } else if (name == "scale") {
        // Multiplied rather than assigned, because scale and flip share these fields and may come
        // in either order: from 1, a scale of 2 and a flip along x give a scaleX of -2.
        const Point scale = pairOf(element, value);
        pose.scaleX *= scale.x;
        pose.scaleY *= scale.y;
    } else if (name == "flip") {
        (value.text() == "y" ? pose.scaleY : pose.scaleX) *= value.isTrue() ? -1 : 1;
    } else {
        return false;
    }
    return true;
}

// Reads one rig and is then spent, since read() moves the skeleton into the pack. looks_ runs
// parallel to the bones, one list for each, so a bone must be added through addBone() and not
// pushed directly.
class RigReader {
public:
    RigReader(RigPack& pack, Rig rig) : pack_(pack), rig_(std::move(rig)) {}

    const Rig& read(const Element& element)
    {
        // Copied, because rig_ has been moved away by the time the name is needed to find the rig
        // again.
        const std::string name = rig_.skeleton.name;
        if (pack_.find(name))
            element.fail(fmt::format("the pack already has a rig '{}'", name));
        readContents(element, addBone({.name = "root"}));
        // Has to follow the contents, as the collected animations and the look names are complete
        // only then.
        readAnimations(animations_, looks_, rig_.skeleton);
        pack_.add(std::move(rig_));
        return *pack_.find(name);
    }

private:
    std::vector<BoneData>& bones() { return rig_.skeleton.bones; }

    std::size_t addBone(BoneData bone)
    {
        bones().push_back(std::move(bone));
        looks_.emplace_back();
        return bones().size() - 1;
    }

    // A bone's own picture lies beneath all that it carries, so only what comes first can be that picture.
    bool carriesNothing(std::size_t bone) { return bone + 1 == bones().size() && bones()[bone].childSkeleton.empty(); }

    // Children of path, bone, path make three layers: the first path becomes this bone's own
    // picture, the inner bone comes next, and the last path gets a nameless bone after it, so it
    // is painted on top.
    void readContents(const Element& parent, std::size_t bone)
    {
        std::vector<Element> drawing;
        for (const auto& child : parent.children()) {
            if (!holdsRigging(child)) {
                drawing.push_back(child);
                continue;
            }
            // Flushed before the rigging is read, so that the drawing gets the lower index and
            // lies beneath it. An animation between two drawings splits them in the same way.
            addDrawing(drawing, bone);
            drawing.clear();
            readRigging(child, bone);
        }
        addDrawing(drawing, bone);
    }

    void readRigging(const Element& element, std::size_t bone)
    {
        const std::string_view tag = element.tag();
        if (tag == "bone")
            readBone(element, bone);
        else if (tag == "look" || tag == "pose")
            readLook(element, bone);
        else if (tag == "rig")
            readChildRig(element, bone);
        else if (tag == "animation")
            animations_.push_back(element);
        else if (isRigTag(tag))
            element.fail(fmt::format("<{}> belongs inside an <animation>", tag));
        else
            readGroup(element, bone);
    }

    void readBone(const Element& element, std::size_t parent)
    {
        element.allowOnly({"name", "joint", "x", "y", "rotate", "scale", "flip", "opacity", "hidden", "blend"});
        BoneData bone{.name = element.text("name"), .parent = parent};
        // The result can be ignored: allowOnly() has refused unknown attributes, and the ones that
        // place nothing are handled apart from this loop.
        for (const auto& [name, value] : element.attributes())
            readPlacement(element, name, value, bone.rest);
        if (element.has("joint"))
            bone.joint = pairOf(element, element.value("joint"));
        if (element.has("hidden") && element.value("hidden").isTrue())
            bone.rest.picture = BonePose::kHidden;
        bone.additive = element.has("blend");
        if (element.text("blend", "add") != "add")
            element.fail("'blend' can only be \"add\"");
        readContents(element, addBone(std::move(bone)));
    }

    // A group or shape that is placed becomes a bone without a name; one that is not leaves no trace.
    void readGroup(const Element& element, std::size_t parent)
    {
        const auto attributes = element.attributes();
        BoneData bone{.parent = parent};
        for (const auto& [name, value] : attributes)
            if (!readPlacement(element, name, value, bone.rest))
                element.fail(fmt::format("<{}> holds bones, so it cannot take '{}'", element.tag(), name));
        // With no attributes the children go straight into the parent, so a look inside such a
        // group becomes one of the parent's looks.
        readContents(element, attributes.empty() ? parent : addBone(std::move(bone)));
    }

    void readLook(const Element& element, std::size_t bone)
    {
        element.allowOnly({"name"});
        const std::string name = element.text("name");
        auto& looks = looks_[bone];
        // The second test catches a plain drawing that has already become the bone's picture,
        // which leaves one picture but no look name.
        if (!carriesNothing(bone) || looks.size() != bones()[bone].pictures.size())
            element.fail("looks and poses come first in their bone");
        if (std::ranges::count(looks, name) > 0)
            element.fail(fmt::format("'{}' is drawn twice", name));

        // The count before the push is the index that this picture is about to get, so the third
        // pose in a bone makes an animation that shows picture 2 from time 0.
        if (element.tag() == "pose")
            animationNamed(rig_.skeleton, name)
                .tracks.push_back({bone, Track::Channel::Picture, {{0, static_cast<double>(looks.size())}}});
        looks.push_back(name);
        // Pushed even if it is empty, unlike in addDrawing(), so that names and pictures keep the
        // same indices.
        bones()[bone].pictures.push_back(pictureOf(element.children()));
    }

    void readChildRig(const Element& element, std::size_t bone)
    {
        element.allowOnly({"play", "w", "h", "origin", "density"});
        if (!carriesNothing(bone))
            element.fail("a bone carries one rig, ahead of its other bones");
        // The index keeps bones with equal or no names apart: bone 3 of "cat", named "face", holds
        // the rig "cat.3.face".
        const std::string name = fmt::format("{}.{}.{}", rig_.skeleton.name, bone, bones()[bone].name);
        const FrameBox canvas = element.has("w") ? readFrameBox(element, rig_.canvas.density) : rig_.canvas;
        const Rig& child = RigReader(pack_, {{.name = name}, canvas, true}).read(element);

        // Can be checked only now, since the nested rig's animations are known once it has been
        // read.
        const std::string animation = element.text("play", "");
        if (!animation.empty() && !child.skeleton.findAnimation(animation))
            element.fail(fmt::format("the rig has no animation '{}'", animation));
        bones()[bone].childSkeleton = name;
        bones()[bone].childAnimation = animation;
    }

    void addDrawing(const std::vector<Element>& drawing, std::size_t bone)
    {
        std::string picture = pictureOf(drawing);
        if (picture.empty())
            return;
        // The bone takes the drawing itself only while it is the newest bone, holds no rig and has
        // no picture. Otherwise a nameless child at the end of the list carries it, above
        // everything so far.
        if (!carriesNothing(bone) || !bones()[bone].pictures.empty())
            bone = addBone({.parent = bone});
        bones()[bone].pictures.push_back(std::move(picture));
    }

    // An empty name means that nothing would show. The drawing's first element is looked at only
    // when there is ink, so an empty run of children is no problem.
    std::string pictureOf(const std::vector<Element>& drawing)
    {
        std::string markup = draw(drawing);
        return drawsAnything(markup) ? pack_.addPicture(std::move(markup), rig_.canvas, drawing.front().location())
                                     : "";
    }

    RigPack& pack_;
    Rig rig_;
    LookNames looks_;
    std::vector<Element> animations_;
};

} // namespace

void readRigs(const Element& parent, RigPack& pack)
{
    for (const auto& child : parent.children()) {
        if (child.tag() == "rig") {
            child.allowOnly({"name", "w", "h", "origin", "density"});
            RigReader(pack, {{.name = child.text("name")}, readFrameBox(child, FrameBox().density)}).read(child);
        } else if (child.isShape()) {
            // A shape's children are read as if they stood here, to any depth, and the rigs they
            // make join the same pack.
            readRigs(child, pack);
        } else {
            child.fail(fmt::format("<{}> is neither a rig nor a shape that makes rigs", child.tag()));
        }
    }
}

} // namespace mirrowen::bake
