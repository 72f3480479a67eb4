// The registry of assets: where the bake left the asset of each name, and whether it left them all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

struct AssetEmbeds_1x {
    static std::filesystem::path xml(std::string_view name); // an atlas layout, skeleton data or particle settings
    static std::filesystem::path picture(std::string_view name);
    static std::filesystem::path sound(std::string_view name);

    // The files, relative to `folder`, of every asset that the game can ask for and that are not there. A bake that
    // was stopped or run for a few atlases leaves some out, and the game would only find out when it first needs one.
    static std::vector<std::string> missing(const std::filesystem::path& folder);
};

} // namespace mirrowen
