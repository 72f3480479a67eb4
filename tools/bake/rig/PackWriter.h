// Writes a skeleton pack as the engine reads it: the skeleton data, and the atlas of its pictures.
#pragma once

#include "bake/picture/AtlasWriter.h"
#include "bake/rig/RigPack.h"

namespace mirrowen::bake {

struct PackNames {
    std::string skeletons;
    AtlasNames atlas;
};

void writePack(const RigPack& pack, const PackNames& names, const std::filesystem::path& folder, const Cache& cache);

} // namespace mirrowen::bake
