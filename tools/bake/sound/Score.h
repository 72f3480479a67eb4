// A music's ABC score: compiled by abc2midi, checked strictly, and played into a seamless loop.
#pragma once

#include "bake/sound/Orchestra.h"

namespace mirrowen::bake {

// Throws a BakeError for anything that abc2midi so much as warns of, and for a score that is not whole bars.
MidiSong compileScore(const std::filesystem::path& file);

Wave playLoop(const MidiSong& song, const Orchestra& orchestra);

} // namespace mirrowen::bake
