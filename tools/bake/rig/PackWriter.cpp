/*
 * Writes the two halves of a skeleton pack: an XML file with bones and animations, and an atlas
 * with the pictures that the bones name. writePack rasterises the pictures and gives each a clear
 * border before the atlas is made; the XML comes straight from the pack. The set overloads keep
 * the XML short by leaving out assumed values, so a default here must agree with the reader's.
 */
#include "bake/rig/PackWriter.h"

#include "bake/common/Cache.h"
#include "bake/common/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace mirrowen::bake {

namespace {

// Whatever has the value that the reader assumes is left out.
void set(pugi::xml_node element, const char* name, double value, double assumed = 0)
{
    // The comparison is exact, so a value that differs by the smallest rounding error is written.
    // Flags and whole numbers come here as doubles too, and true becomes "1".
    if (value != assumed)
        element.append_attribute(name) = fmt::format("{:.9g}", value).c_str();
}

void set(pugi::xml_node element, const char* name, const std::string& text)
{
    if (!text.empty())
        element.append_attribute(name) = text.c_str();
}

void writeBone(const BoneData& bone, pugi::xml_node element)
{
    set(element, "name", bone.name);
    // Written directly, because set would drop parent 0 and the bone would look like a root.
    if (bone.parent)
        element.append_attribute("parent") = *bone.parent;
    set(element, "x", bone.joint.x);
    set(element, "y", bone.joint.y);
    set(element, "shiftX", bone.rest.shift.x);
    set(element, "shiftY", bone.rest.shift.y);
    set(element, "rotation", bone.rest.rotation);
    set(element, "scaleX", bone.rest.scaleX, 1);
    set(element, "scaleY", bone.rest.scaleY, 1);
    set(element, "alpha", bone.rest.alpha, 1);
    set(element, "picture", bone.rest.picture);
    set(element, "additive", bone.additive);
    set(element, "child", bone.childSkeleton);
    set(element, "play", bone.childAnimation);
    // Looks refer to pictures by position, so the order must stay. An empty name still gets its
    // element and keeps the later positions right.
    for (const auto& picture : bone.pictures)
        set(element.append_child("picture"), "frame", picture);
}

void writeTrack(const Track& track, pugi::xml_node element)
{
    std::string keys;
    // A key is its time, value and ease number, with two spaces between keys, as in "0 0 -1  0.5
    // -20 -1". A key without an ease has -1. The numeric values of Ease thus become part of the
    // file format.
    for (const auto& [time, value, ease] : track.keys)
        keys += fmt::format("{}{:.5g} {:.5g} {}", keys.empty() ? "" : "  ", time, value,
                            ease ? static_cast<int>(*ease) : -1);
    set(element, "bone", static_cast<double>(track.bone));
    set(element, "channel", static_cast<int>(track.channel));
    set(element, "lag", track.lag);
    set(element, "period", track.period);
    set(element, "keys", keys);
}

void writeAnimation(const AnimationData& animation, pugi::xml_node element)
{
    set(element, "name", animation.name);
    set(element, "duration", animation.duration);
    set(element, "loops", animation.loops);
    set(element, "easeIn", animation.easeIn);
    for (const auto& track : animation.tracks)
        writeTrack(track, element.append_child("track"));
    for (const auto& [time, name] : animation.labels) {
        const auto label = element.append_child("label");
        set(label, "time", time);
        set(label, "name", name);
    }
}

std::string skeletonXml(const RigPack& pack)
{
    pugi::xml_document document;
    auto root = document.append_child("skeletons");
    for (const Rig& rig : pack.rigs()) {
        auto element = root.append_child("skeleton");
        set(element, "name", rig.skeleton.name);
        // Tracks name their bone by index, so the bones must be written in the skeleton's order.
        for (const auto& bone : rig.skeleton.bones)
            writeBone(bone, element.append_child("bone"));
        for (const auto& animation : rig.skeleton.animations)
            writeAnimation(animation, element.append_child("animation"));
    }
    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

// Bones turn, and ink that touched the edge of its quad would be drawn with a jagged edge.
void addClearBorder(Sprite& sprite, const Cache& cache)
{
    constexpr int kBorder = 2;
    if (sprite.png.empty())
        return;
    PixelRect& ink = sprite.ink;
    // The ink grows on all sides: 10, 10, 20, 20 becomes 8, 8, 24, 24. Its corner can become
    // negative when the ink touches the frame's edge.
    ink = {ink.x - kBorder, ink.y - kBorder, ink.width + 2 * kBorder, ink.height + 2 * kBorder};
    sprite.opaque.x += kBorder; // it counts from the ink's corner
    sprite.opaque.y += kBorder;
    // The pixels change, so the key must as well. The border's width is not part of the digest;
    // raise the number here if it changes.
    sprite.key = digest("bordered 1 " + sprite.key);
    // The old PNG is read inside the call and replaced only after it returns.
    sprite.png = cache.fetch(sprite.key, [&] {
        Image bordered(ink.width, ink.height);
        bordered.paste(Image::fromPng(sprite.png), kBorder, kBorder);
        return bordered.toPng();
    });
}

} // namespace

void writePack(const RigPack& pack, const PackNames& names, const std::filesystem::path& folder, const Cache& cache)
{
    auto sprites = rasterise(pack.pictures(), cache);
    for (Sprite& sprite : sprites)
        addClearBorder(sprite, cache);
    writeAtlas(sprites, names.atlas, folder, cache);
    writeFile(folder / (names.skeletons + ".xml"), skeletonXml(pack));
}

} // namespace mirrowen::bake
