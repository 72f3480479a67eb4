// Writes contact sheets: each sprite over its name, on a neutral ground, in pages small enough to look at.
#pragma once

#include "bake/picture/Sprite.h"

#include <filesystem>
#include <span>

namespace mirrowen::bake {

// One sheet for each run of sprites of one group, named after the group. Other pictures in the folder are removed.
void writeSheets(std::span<const Sprite> sprites, const std::filesystem::path& folder, const Cache& cache);

} // namespace mirrowen::bake
