// Timed MIDI messages, which is what both a score and a recipe's notes come down to, and a reader of MIDI files.
#pragma once

#include <string_view>
#include <vector>

namespace mirrowen::bake {

inline constexpr int kDrumChannel = 9;

struct MidiEvent {
    enum class Type { NoteOff = 0x8, NoteOn = 0x9, Control = 0xB, Program = 0xC };

    double seconds;
    Type type;
    int channel;
    int number; // the key, controller or program
    int value;
};

struct MidiSong {
    std::vector<MidiEvent> events;
    std::vector<double> trackBars; // how long each track with notes is
    double barSeconds = 0;
};

// For songs of one tempo and one metre. Throws if the file is cut short or changes either.
MidiSong readMidi(std::string_view bytes);

} // namespace mirrowen::bake
