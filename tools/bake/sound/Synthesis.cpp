#include "bake/sound/Synthesis.h"

#include "bake/sound/Filter.h"

#include <algorithm>
#include <random>

namespace mirrowen::bake {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestHarmonic = 9000; // above this, sounds turn harsh
constexpr double kAttackSeconds = 0.002;
constexpr double kReleaseSeconds = 0.008;
constexpr double kLeadInSeconds = 0.004; // the encoder smears a sharp start backwards, which must not reach the edge

// A Catmull-Rom line through the points, kept from overshooting them. Progress runs from 0 to 1.
double valueAt(const Contour& contour, double progress)
{
    const int last = contour.size() - 1;
    const int index = progress * last;
    const double t = progress * last - index;
    const auto point = [&](int offset) { return contour[std::clamp(index + offset, 0, last)]; };
    const double from = point(0);
    const double to = point(1);
    const double leaving = (to - point(-1)) / 2;
    const double arriving = (point(2) - from) / 2;
    const double value = std::lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

struct Instant {
    double progress;
    double hertz;
    double phase;
    double noise; // white, -1 to 1
};

// Follows a gesture's pitch and swell, asking `sampleAt` for the raw sound of each instant.
template <class SampleAt>
Samples perform(const Gesture& gesture, SampleAt sampleAt)
{
    std::minstd_rand chance(sampleCount(gesture.seconds) + std::lround(gesture.pitch.front()));
    Samples samples(sampleCount(gesture.seconds));
    double phase = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double progress = static_cast<double>(index) / samples.size();
        const double turns = kTurn * progress * gesture.seconds;
        const double semitones = gesture.vibrato.depth * std::sin(turns * gesture.vibrato.hertz);
        const double dip = gesture.tremble.depth * (1 - std::cos(turns * gesture.tremble.hertz)) / 2;
        const double hertz = valueAt(gesture.pitch, progress) * std::exp2(semitones / 12);
        const double noise = 2.0 * chance() / std::minstd_rand::max() - 1;
        samples[index] =
            sampleAt(Instant{progress, hertz, phase, noise}) * valueAt(gesture.swell, progress) * (1 - dip);
        phase += kTurn * hertz / kSampleRate;
    }
    fadeIn(samples, kAttackSeconds);
    fadeOut(samples, kReleaseSeconds);
    return samples;
}

// Harmonics of the given strengths, at a constant power. They fade towards the top, so none pops in during a glide.
template <class StrengthOf>
double harmonics(const Instant& now, StrengthOf strengthOf)
{
    double sum = 0;
    double power = 0;
    for (int harmonic = 1; harmonic == 1 || harmonic * now.hertz < kHighestHarmonic; ++harmonic) {
        const double height = harmonic == 1 ? 0 : harmonic * now.hertz / kHighestHarmonic;
        const double strength = strengthOf(harmonic) * (1 - height * height);
        sum += strength * std::sin(harmonic * now.phase);
        power += strength * strength;
    }
    return sum / std::sqrt(power);
}

Samples render(const Tone& tone, const Orchestra&)
{
    return perform(tone.gesture, [&](const Instant& now) {
        return harmonics(now, [&](int harmonic) { return std::pow(tone.bright, harmonic - 1); });
    });
}

Samples render(const Noise& noise, const Orchestra&)
{
    Filter band(noise.gesture.pitch.front(), noise.focus);
    Filter soften(kHighestHarmonic, std::numbers::sqrt2 / 2);
    return perform(noise.gesture, [&](const Instant& now) {
        band.tune(now.hertz);
        return soften.step(band.step(now.noise).band).low;
    });
}

Vowel mouthAt(const Cry& cry, double progress)
{
    const double place = progress * (cry.vowels.size() - 1);
    const std::size_t index = place;
    const Vowel& from = cry.vowels[index];
    const Vowel& to = cry.vowels[std::min(index + 1, cry.vowels.size() - 1)];
    const auto blend = [&](double Vowel::*field) { return std::lerp(from.*field, to.*field, place - index); };
    return {blend(&Vowel::jawHertz) / cry.size, blend(&Vowel::tongueHertz) / cry.size, blend(&Vowel::openness)};
}

// Wide, because a high voice has few harmonics and would otherwise fall between the resonances.
double resonance(double hertz, double centre)
{
    const double distance = (hertz - centre) / (70 + 0.12 * centre);
    return 1 / (1 + distance * distance);
}

// A buzzing throat shaped by the mouth's resonances. An unsteady pitch is what tells a creature from an organ pipe.
Samples render(const Cry& cry, const Orchestra&)
{
    constexpr double kThirdResonance = 2800;
    constexpr double kChest = 0.12; // keeps the fundamental under every vowel
    constexpr double kUnsteadiness = 0.5;
    Filter waver(35, 0.7);
    Filter rasp(90, 0.7);
    Filter breath(1000, 2.5);
    double drift = 0;
    return perform(cry.gesture, [&](Instant now) {
        const Vowel mouth = mouthAt(cry, now.progress);
        drift += waver.step(now.noise).low * kUnsteadiness * kTurn * now.hertz / kSampleRate;
        now.phase += drift;
        const double voiced = harmonics(now, [&](int harmonic) {
            const double hertz = harmonic * now.hertz;
            const double upper =
                resonance(hertz, mouth.tongueHertz) + 0.3 * resonance(hertz, kThirdResonance / cry.size);
            return (kChest / harmonic + resonance(hertz, mouth.jawHertz) + upper * mouth.openness) / harmonic;
        });
        // A growl is a throat that flaps unevenly, at half its pitch.
        const double flap = 1 + cry.growl * (0.6 * std::sin(now.phase / 2) + 14 * rasp.step(now.noise).low);
        breath.tune(mouth.tongueHertz);
        return (voiced * flap * (1 - cry.breath) + 4 * cry.breath * breath.step(now.noise).band) * mouth.openness;
    });
}

Samples render(const Notes& notes, const Orchestra& orchestra)
{
    Wave stereo = orchestra.play(notes.events, notes.seconds);
    mixInto(stereo[0], stereo[1], 0, 1);
    fadeOut(stereo[0], notes.fadeSeconds);
    return stereo[0];
}

} // namespace

Samples synthesise(const Recipe& recipe, const Orchestra& orchestra)
{
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        const Samples part = std::visit([&](const auto& source) { return render(source, orchestra); }, layer.source);
        // All layers start equally loud, so that a gain means the same on any instrument.
        double decibels = layer.gain - momentLoudness(part);
        for (const double start : layer.starts) {
            mixInto(mix, part, sampleCount(start), gainOf(decibels));
            decibels -= layer.fade;
        }
    }
    removeRumble(mix);
    trimSilence(mix);
    fadeIn(mix, kAttackSeconds / 2);
    fadeOut(mix, kReleaseSeconds);
    if (!mix.empty())
        mix.insert(mix.begin(), sampleCount(kLeadInSeconds), 0);
    return mix;
}

} // namespace mirrowen::bake
