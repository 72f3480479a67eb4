/*
 * Sums the decoded voices into one buffer. start() puts a voice in a waiting list and mix() takes
 * it over, so voices_ and scratch_ belong to the mixing thread alone and only the hand-over needs
 * the lock.
 */
#include "platform/Mixer.h"

#include <algorithm>

namespace mirrowen {

std::shared_ptr<Mixer::Controls> Mixer::start(std::unique_ptr<OggStream> stream, float volume)
{
    auto controls = std::make_shared<Controls>();
    controls->volume = volume;
    const std::scoped_lock lock(mutex_);
    arriving_.push_back({std::move(stream), controls, volume});
    return controls;
}

void Mixer::mix(std::span<float> out)
{
    {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(arriving_, std::back_inserter(voices_));
        arriving_.clear();
    }
    std::ranges::fill(out, 0.0f);
    for (Voice& voice : voices_)
        add(voice, out);
    std::erase_if(voices_, [](const Voice& voice) { return voice.controls->finished.load(); });
    for (float& sample : out)
        sample = std::clamp(sample, -1.0f, 1.0f);
}

// A change of volume, and a stop, is spread over the buffer: a step would be heard as a click.
void Mixer::add(Voice& voice, std::span<float> out)
{
    scratch_.resize(out.size());
    const std::size_t count = voice.stream->read(scratch_);
    // Read once, so that a stop arriving midway cannot finish the voice before its fade has been
    // mixed.
    const bool stopped = voice.controls->stopped;
    const float target = stopped ? 0 : voice.controls->volume.load();
    // From gain 1 to 0 over 1000 samples, each step is -0.001.
    const float step = (target - voice.gain) / static_cast<float>(out.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] += scratch_[i] * (voice.gain + step * static_cast<float>(i));
    voice.gain = target;
    voice.controls->finished = stopped || count < out.size();
}

} // namespace mirrowen
