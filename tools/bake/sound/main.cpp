/*
 * Checks the command line, hands its paths to the sound bake, and reports the result as an exit
 * code: 2 for too few arguments, 1 for a caught exception, 0 otherwise.
 */
#include "bake/sound/SoundBake.h"

#include <fmt/core.h>

#include <exception>

int main(int argc, char** argv)
{
    constexpr int kFirstSource = 4;
    if (argc < kFirstSource) {
        fmt::print(stderr, "usage: mirrowen-bake-sound SOUND_FONT CACHE_FOLDER OUTPUT_FOLDER SOURCE...\n");
        return 2;
    }
    try {
        mirrowen::bake::bakeSound({
            .sources = {argv + kFirstSource, argv + argc},
            .soundFont = argv[1],
            .cacheFolder = argv[2],
            .outputFolder = argv[3],
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
