/*
 * Holds the rigs and pictures of a pack, and stores pictures of equal content once.
 */
#include "bake/rig/RigPack.h"

#include <fmt/core.h>

namespace mirrowen::bake {

const Rig* RigPack::find(std::string_view name) const
{
    const auto found = std::ranges::find_if(rigs_, [&](const Rig& rig) { return rig.skeleton.name == name; });
    return found == rigs_.end() ? nullptr : &*found;
}

const Frame& RigPack::picture(const std::string& name) const
{
    // The name must be one that addPicture returned, as a failed search is not caught.
    return *std::ranges::find(pictures_, name, &Frame::name);
}

std::string RigPack::addPicture(std::string markup, const FrameBox& canvas, std::string location)
{
    const auto content = fmt::format("{} {} {} {} {} {}", canvas.width, canvas.height, canvas.pivotX, canvas.pivotY,
                                     canvas.density, markup);
    // The first picture is part0000. Equal markup on an equal canvas gets the earlier name back,
    // and the first location is kept.
    const auto [entry, isNew] = namesByContent_.try_emplace(content, fmt::format("part{:04}", pictures_.size()));
    if (isNew)
        pictures_.push_back({entry->second, "parts", std::move(location), canvas, std::move(markup)});
    return entry->second;
}

} // namespace mirrowen::bake
