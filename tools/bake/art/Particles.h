// Particle settings are written by hand in the form that the engine reads, so the bake only checks and copies them.
#pragma once

#include <filesystem>

namespace mirrowen::bake {

void copyParticleSettings(const std::filesystem::path& sourceFolder, const std::filesystem::path& assetFolder);

} // namespace mirrowen::bake
