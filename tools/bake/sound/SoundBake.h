// The sound bake: scores and recipes to Ogg files of matched loudness, one for each sound.
#pragma once

#include <filesystem>
#include <vector>

namespace mirrowen::bake {

struct SoundBakeOptions {
    std::vector<std::filesystem::path> sources; // .abc and .recipe files
    std::filesystem::path soundFont;
    std::filesystem::path cacheFolder;
    std::filesystem::path outputFolder; // a sound in it that no source makes any more is removed
};

void bakeSound(const SoundBakeOptions& options);

} // namespace mirrowen::bake
