/*
 * Measures and reshapes sampled sound. Loudness comes from filtering and squaring the samples,
 * averaging that energy over a sliding window or a whole channel, and turning the mean into
 * decibels. The editing functions work in place on the samples they are given, and both fades
 * share one ramp.
 */
#include "bake/sound/Wave.h"

#include "bake/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace mirrowen::bake {

namespace {

constexpr double kMomentSeconds = 0.2;
constexpr double kRumbleHertz = 45;
constexpr double kSilenceBeforeStart = -40; // decibels below the peak
constexpr double kSilenceAfterEnd = -50;

// Each sample's energy after the usual broadcast weighting: less of the bass, 4 dB more of the treble.
std::vector<double> weightedEnergy(const Samples& samples)
{
    constexpr double kTrebleBoost = 0.585;
    Filter bass(38, 0.5);
    Filter treble(1500, 0.5);
    std::vector<double> energy;
    energy.reserve(samples.size());
    for (const float sample : samples) {
        const double body = bass.step(sample).high;
        const Filter::Bands bands = treble.step(body);
        // Where the high band passes everything, this is 1.585 times the body, which is the 4 dB.
        const double weighted = body + kTrebleBoost * (bands.high + bands.band / 2);
        energy.push_back(weighted * weighted);
    }
    return energy;
}

double loudnessOf(double meanEnergy)
{
    // Keeps the logarithm finite: pure silence gives about -120.7.
    constexpr double kFloor = 1e-12;
    return -0.691 + 10 * std::log10(meanEnergy + kFloor);
}

// Half a cosine wave, so the slope is flat at both ends. A count of 4 gives the factors 0, 0.15,
// 0.5 and 0.85. With a reverse iterator the same ramp fades out, and the very last sample becomes
// 0.
template <class Iterator>
void rampUp(Iterator sample, std::size_t count)
{
    for (std::size_t index = 0; index < count; ++index)
        *sample++ *= (1 - std::cos(std::numbers::pi * index / count)) / 2;
}

} // namespace

std::size_t sampleCount(double seconds)
{
    return std::lround(seconds * kSampleRate);
}

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double peakOf(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double momentLoudness(const Samples& samples)
{
    const std::vector<double> energy = weightedEnergy(samples);
    const std::size_t window = sampleCount(kMomentSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < energy.size(); ++index) {
        // A running sum over the last 8820 samples: the newest enters as the one a window behind
        // it leaves. A sound shorter than the window is still divided by the whole window, so it
        // measures quieter than a longer one of the same level.
        sum += energy[index] - (index >= window ? energy[index - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return loudnessOf(loudest / window);
}

double averageLoudness(const Wave& wave)
{
    double sum = 0;
    for (const Samples& channel : wave) {
        const std::vector<double> energy = weightedEnergy(channel);
        sum += std::reduce(energy.begin(), energy.end()) / energy.size();
    }
    // A mean over the channels, because a mono effect also plays from both speakers.
    return loudnessOf(sum / wave.size());
}

void amplify(Samples& samples, double gain)
{
    for (float& sample : samples)
        sample *= gain;
}

void mixInto(Samples& mix, const Samples& part, std::size_t offset, double gain)
{
    // Grows with zeros and never shrinks, so an offset past the end leaves a silent gap.
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t index = 0; index < part.size(); ++index)
        mix[offset + index] += part[index] * gain;
}

void fadeIn(Samples& samples, double seconds)
{
    rampUp(samples.begin(), std::min(samples.size(), sampleCount(seconds)));
}

void fadeOut(Samples& samples, double seconds)
{
    rampUp(samples.rbegin(), std::min(samples.size(), sampleCount(seconds)));
}

void removeRumble(Samples& samples)
{
    Filter filter(kRumbleHertz, std::numbers::sqrt2 / 2);
    for (float& sample : samples)
        sample = filter.step(sample).high;
}

void trimSilence(Samples& samples)
{
    // The peak is taken once, before either cut, so both ends are held against the same level. In
    // pure silence the floor is 0 and no sample is above it, so everything goes.
    const auto louderThan = [peak = peakOf(samples)](double decibels) {
        return [floor = peak * gainOf(decibels)](float sample) { return std::abs(sample) > floor; };
    };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), louderThan(kSilenceAfterEnd)).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, louderThan(kSilenceBeforeStart)));
}

void foldIntoLoop(Samples& samples, std::size_t length)
{
    // With a length of 4, samples 5 and 9 are both added to sample 1. The length must not be zero
    // if there are samples. A sound shorter than the loop is padded with silence.
    for (std::size_t index = length; index < samples.size(); ++index)
        samples[index % length] += samples[index];
    samples.resize(length);
}

} // namespace mirrowen::bake
