// Writes sprites as the engine reads them: PNG pages and an XML layout. docs/art.md describes the format.
#pragma once

#include "bake/picture/Sprite.h"

#include <filesystem>
#include <span>

namespace mirrowen::bake {

struct AtlasNames {
    std::string texture;
    std::string layout;
};

// Fails on two sprites of one name, and on one that is larger than a page.
void writeAtlas(std::span<const Sprite> sprites, const AtlasNames& names, const std::filesystem::path& folder,
                const Cache& cache);

// "X.png" for index 0, then "X-2.png" and so on.
std::string pageName(std::string_view name, std::size_t index);

} // namespace mirrowen::bake
