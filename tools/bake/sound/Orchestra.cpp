#include "bake/sound/Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace mirrowen::bake {

namespace {

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

constexpr int kChannels = 16;
constexpr int kReverbController = 91;
constexpr int kReverbSend = 60;

struct Player {
    Settings settings;
    Synth synth;
};

Player makePlayer()
{
    // The library fills its shared tables on first use, without a lock of its own.
    static std::mutex starting;
    const std::scoped_lock lock(starting);
    // With no driver registered, it does not go looking for sound cards.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);

    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Unpacking the whole font takes seconds; unpacking the few instruments that play takes next to nothing.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    return {std::move(settings), std::move(synth)};
}

void send(fluid_synth_t* synth, const MidiEvent& event)
{
    switch (event.type) {
    case MidiEvent::Type::NoteOff: fluid_synth_noteoff(synth, event.channel, event.number); break;
    case MidiEvent::Type::NoteOn: fluid_synth_noteon(synth, event.channel, event.number, event.value); break;
    case MidiEvent::Type::Control: fluid_synth_cc(synth, event.channel, event.number, event.value); break;
    case MidiEvent::Type::Program: fluid_synth_program_change(synth, event.channel, event.number); break;
    }
}

// A channel starts with no instrument, so that none is unpacked in vain. This gives the default one when it is needed.
void ensureInstrument(fluid_synth_t* synth, int channel)
{
    if (!fluid_synth_get_channel_preset(synth, channel))
        fluid_synth_program_change(synth, channel, 0);
}

} // namespace

Wave Orchestra::play(std::vector<MidiEvent> events, double seconds) const
{
    const Player player = makePlayer();
    fluid_synth_t* synth = player.synth.get();
    if (fluid_synth_sfload(synth, soundFont_.c_str(), 0) == FLUID_FAILED)
        throw std::runtime_error(soundFont_.string() + ": cannot be loaded as a sound font");
    for (int channel = 0; channel < kChannels; ++channel)
        fluid_synth_cc(synth, channel, kReverbController, kReverbSend);

    const std::size_t length = sampleCount(seconds);
    Wave wave(2, Samples(length));
    std::size_t done = 0;
    const auto playUntil = [&](std::size_t end) {
        fluid_synth_write_float(synth, end - done, wave[0].data(), done, 1, wave[1].data(), done, 1);
        done = end;
    };

    std::ranges::stable_sort(events, {}, &MidiEvent::seconds);
    for (const MidiEvent& event : events) {
        playUntil(std::min(length, sampleCount(event.seconds)));
        if (event.type == MidiEvent::Type::NoteOn)
            ensureInstrument(synth, event.channel);
        send(synth, event);
    }
    playUntil(length);
    return wave;
}

} // namespace mirrowen::bake
