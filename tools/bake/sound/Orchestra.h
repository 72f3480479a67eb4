// Plays MIDI messages on a General MIDI sound font, in a small room. Safe to use from several threads.
#pragma once

#include "bake/sound/Midi.h"
#include "bake/sound/Wave.h"

#include <filesystem>

namespace mirrowen::bake {

class Orchestra {
public:
    explicit Orchestra(std::filesystem::path soundFont) : soundFont_(std::move(soundFont)) {}

    // In stereo. The events may come in any order.
    Wave play(std::vector<MidiEvent> events, double seconds) const;

private:
    std::filesystem::path soundFont_;
};

} // namespace mirrowen::bake
