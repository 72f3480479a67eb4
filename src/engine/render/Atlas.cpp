/*
 * Loads a layout's pages and frames once, then answers lookups by binary search. The frames of all
 * pages share one list, and each holds its page's texture. Every lookup goes through firstFrom(),
 * which is only correct while that list stays sorted by name.
 */
#include "engine/render/Atlas.h"

#include "engine/MissingAsset.h"
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace mirrowen {

namespace {

Frame readFrame(const pugi::xml_node& entry, const std::shared_ptr<Texture>& page)
{
    const auto number = [&](const char* name) { return entry.attribute(name).as_double(); };
    const double density = entry.attribute("density").as_double(1);
    const Rect region{number("x"), number("y"), number("width"), number("height")};
    // The region is in texture pixels, while sizes on stage are divided by the density: at density
    // 2, a region of 100 by 60 covers 50 by 30. Offsets, frame size and pivot are not divided.
    const Rect trimmed{number("offsetX"), number("offsetY"), region.width / density, region.height / density};
    const Rect opaque{trimmed.x + number("opaqueX") / density, trimmed.y + number("opaqueY") / density,
                      number("opaqueWidth") / density, number("opaqueHeight") / density};
    // An entry with an empty region keeps its size and name but has no texture.
    return {.texture = region.empty() ? nullptr : page,
            .region = region,
            .size = {number("frameWidth"), number("frameHeight")},
            .trimmed = trimmed,
            .opaque = opaque.empty() ? Rect{} : opaque,
            .origin = {number("pivotX"), number("pivotY")},
            .name = entry.attribute("name").value()};
}

Frames::const_iterator firstFrom(const Frames& sorted, std::string_view name)
{
    // Finds the first name not less than the one asked for, which may be a different name or the
    // end.
    return std::ranges::partition_point(sorted, [name](const Frame& frame) { return frame.name < name; });
}

} // namespace

Atlas::Atlas(const std::filesystem::path& layout) : name_(layout.stem().string())
{
    pugi::xml_document document;
    if (!document.load_file(layout.c_str()) || !document.child("TextureAtlas"))
        throw MissingAsset(layout.string());

    for (const pugi::xml_node& page : document.child("TextureAtlas").children("Page")) {
        const auto texture =
            std::make_shared<Texture>(layout.parent_path() / page.attribute("image").value(),
                                      page.attribute("width").as_int(), page.attribute("height").as_int());
        for (const pugi::xml_node& entry : page.children("Frame"))
            frames_.push_back(readFrame(entry, texture));
    }
    // Sorted only after the last page, since a sequence may be spread over several.
    std::ranges::sort(frames_, {}, &Frame::name);
}

bool Atlas::has(std::string_view name) const
{
    const auto found = firstFrom(frames_, name);
    return found != frames_.end() && found->name == name;
}

const Frame& Atlas::frame(std::string_view name) const
{
    if (!has(name))
        throw MissingAsset(fmt::format("frame \"{}\" of {}", name, name_));
    return *firstFrom(frames_, name);
}

const Frame& Atlas::frame(std::string_view stem, int number) const
{
    // Pads to at least four digits; a longer number is kept whole.
    return frame(fmt::format("{}{:04}", stem, number));
}

Frames Atlas::frames(std::string_view prefix) const
{
    Frames sequence;
    // Names that share a prefix are neighbours in the sorted list, so the first mismatch ends the
    // sequence.
    for (auto next = firstFrom(frames_, prefix); next != frames_.end() && next->name.starts_with(prefix); ++next)
        sequence.push_back(*next);
    if (sequence.empty())
        throw MissingAsset(fmt::format("frames \"{}\" of {}", prefix, name_));
    return sequence;
}

} // namespace mirrowen
