// An effect or a voice as layers of notes and synthesis, and the reader of .recipe files (docs/sound.md).
#pragma once

#include "bake/sound/Midi.h"

#include <filesystem>
#include <string>
#include <variant>

namespace mirrowen::bake {

// Values spread evenly over a layer's length, with a smooth line through them.
using Contour = std::vector<double>;

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

// What every synthesised layer has.
struct Gesture {
    double seconds = 0;
    Contour pitch;  // hertz
    Contour swell;  // 0 to 1
    Wobble vibrato; // of the pitch, in semitones
    Wobble tremble; // of the volume, 0 to 1
};

struct Tone {
    Gesture gesture;
    double bright = 0; // each harmonic's strength against the one below it
};

struct Noise {
    Gesture gesture;
    double focus = 1; // how narrow the band around the pitch is
};

struct Vowel {
    double jawHertz; // the first two resonances of the mouth
    double tongueHertz;
    double openness;
};

struct Cry {
    Gesture gesture;
    std::vector<Vowel> vowels;
    double size = 1; // of the throat, against a person's
    double breath = 0;
    double growl = 0;
};

struct Notes {
    std::vector<MidiEvent> events;
    double seconds = 0;
    double fadeSeconds = 0;
};

struct Layer {
    std::variant<Notes, Tone, Noise, Cry> source;
    std::vector<double> starts;
    double gain = 0; // decibels
    double fade = 0; // decibels lost with each further start
};

struct Recipe {
    std::string name;
    int line = 0;
    std::string text; // without comments and spacing: the same text gives the same sound
    double level = 0; // decibels against the other effects
    std::vector<Layer> layers;
};

// Throws a BakeError at the first fault.
std::vector<Recipe> parseRecipes(const std::filesystem::path& file, const std::string& text);

} // namespace mirrowen::bake
