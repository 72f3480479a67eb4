// Sampled sound at the game's one rate, and the measuring and mixing that every kind of source needs.
#pragma once

#include <cstddef>
#include <vector>

namespace mirrowen::bake {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;
using Wave = std::vector<Samples>; // one or two channels of equal length

std::size_t sampleCount(double seconds);
double gainOf(double decibels);
double peakOf(const Samples& samples);

// Loudness as the ear weighs it, in LUFS: of the loudest fifth of a second, and of a whole wave.
double momentLoudness(const Samples& samples);
double averageLoudness(const Wave& wave);

void amplify(Samples& samples, double gain);
void mixInto(Samples& mix, const Samples& part, std::size_t offset, double gain);
void fadeIn(Samples& samples, double seconds);
void fadeOut(Samples& samples, double seconds);

// Takes out any offset, and the rumble that small speakers cannot play.
void removeRumble(Samples& samples);

// Cuts off what is too quiet to hear at both ends.
void trimSilence(Samples& samples);

// Cuts the samples to a loop's length. What rang on past the end is heard over the start, as it would be live.
void foldIntoLoop(Samples& samples, std::size_t length);

} // namespace mirrowen::bake
