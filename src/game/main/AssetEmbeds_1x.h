// The registry of assets: where the bake left the asset of each name.
#pragma once

#include <filesystem>
#include <string_view>

namespace mirrowen {

struct AssetEmbeds_1x {
    static std::filesystem::path xml(std::string_view name); // an atlas layout, skeleton data or particle settings
    static std::filesystem::path picture(std::string_view name);
    static std::filesystem::path sound(std::string_view name);
};

} // namespace mirrowen
