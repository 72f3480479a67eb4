/*
 * Sorts names by exact, case-sensitive lookup in fixed lists, with prefix rules for filter steps
 * and paint attributes. The lists may overlap: "style" is both a template tag and a group
 * attribute.
 */
#include "bake/source/Tags.h"

#include <algorithm>
#include <cctype>

namespace mirrowen::bake {

namespace {

// clang-format off
constexpr std::string_view kSvgTags[] = {
    "g", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline", "use", "defs",
    "linearGradient", "radialGradient", "stop", "pattern", "clipPath", "mask", "marker", "filter"};

constexpr std::string_view kTemplateTags[] = {
    "frame", "shape", "slot", "part", "let", "if", "else", "repeat", "pick", "import", "style"};

constexpr std::string_view kRigTags[] = {"rig", "bone", "look", "pose", "animation", "move", "cue"};

constexpr std::string_view kGroupAttributes[] = {
    "x", "y", "rotate", "scale", "flip", "transform", "id", "class", "style", "opacity", "color",
    "clip-path", "mask", "filter"};
// clang-format on

} // namespace

bool isSvgTag(std::string_view tag)
{
    // "feBlend" passes, "fence" does not. The size test comes first so that tag[2] exists, and the
    // cast keeps isupper defined for negative chars.
    const bool isFilterStep =
        tag.size() > 2 && tag.starts_with("fe") && std::isupper(static_cast<unsigned char>(tag[2]));
    return isFilterStep || std::ranges::count(kSvgTags, tag) > 0;
}

bool isTemplateTag(std::string_view tag)
{
    return std::ranges::count(kTemplateTags, tag) > 0;
}

bool isRigTag(std::string_view tag)
{
    return std::ranges::count(kRigTags, tag) > 0;
}

bool isGroupAttribute(std::string_view name)
{
    // The prefixes take in "fill-opacity" and "stroke-width"; "filter" does not begin with "fill"
    // and so needs its list entry.
    return name.starts_with("fill") || name.starts_with("stroke") || std::ranges::count(kGroupAttributes, name) > 0;
}

} // namespace mirrowen::bake
