/*
 * Plays sounds through one SDL device, whose callback runs the mixer on SDL's audio thread. Each
 * play() makes a channel, tied by shared controls to a voice in the mixer, or to a computed end
 * time when there is no device. The audio thread only raises a flag when a voice is over; poll()
 * sees it on its caller's thread, stops the channel and emits its ended signal.
 */
#include "platform/MixerAudio.h"

#include "platform/Files.h"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <algorithm>

namespace mirrowen {

namespace {

constexpr int kBufferFrames = 1024; // 23 ms

// With no sound card the sound library writes every device that it tried to stderr. The game says it once, plainly.
void ignoreSoundLibrary(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                        const char* /*format*/, ...)
{
}

std::uint32_t quietly(std::uint32_t subsystem)
{
    // Set while system_'s argument is worked out, thus before SDL starts its audio subsystem and
    // the first messages can come.
    snd_lib_error_set_handler(ignoreSoundLibrary);
    return subsystem;
}

class OggSound : public Sound {
public:
    // bytes is declared before seconds and so is ready when a trial stream reads the length from
    // it; that stream throws if the bytes are no Ogg Vorbis.
    OggSound(std::string name, std::string fileBytes)
        : bytes(std::make_shared<std::string>(std::move(fileBytes))), seconds(OggStream(bytes).fileSeconds()),
          name_(std::move(name))
    {
    }

    const std::string& name() const override { return name_; }

    const std::shared_ptr<const std::string> bytes;
    const double seconds;

private:
    std::string name_;
};

float gainOf(double volume)
{
    return static_cast<float>(std::clamp(volume, 0.0, 1.0));
}

} // namespace

class MixerAudio::Channel : public SoundChannel {
public:
    Channel(std::shared_ptr<Mixer::Controls> voice, Duration silentEnd, double volume)
        : voice_(std::move(voice)), silentEnd_(silentEnd), volume_(volume)
    {
    }

    bool playing() const override { return playing_; }
    double volume() const override { return volume_; }

    void setVolume(double volume) override
    {
        // The channel keeps the number as given, while the voice gets it limited: 1.5 is reported
        // as 1.5 and played as 1.
        volume_ = volume;
        if (voice_)
            voice_->volume = gainOf(volume);
    }

    void stop() override
    {
        playing_ = false;
        if (voice_)
            voice_->stopped = true;
        releaseOwned();
    }

    bool atEnd(Duration now) const { return voice_ ? voice_->finished.load() : now >= silentEnd_; }

private:
    std::shared_ptr<Mixer::Controls> voice_; // null with no device
    Duration silentEnd_;
    double volume_;
    bool playing_ = true;
};

MixerAudio::MixerAudio(const Clock& clock) : clock_(clock), system_(quietly(SDL_INIT_AUDIO))
{
    const SDL_AudioSpec format{
        .freq = OggStream::kRate,
        .format = AUDIO_F32SYS,
        .channels = OggStream::kChannels,
        .samples = kBufferFrames,
        .callback =
            [](void* mixer, Uint8* out, int bytes) {
                // SDL counts in bytes: 1024 stereo frames are 8192 bytes, thus 2048 floats.
                static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(out), bytes / sizeof(float)});
            },
        .userdata = &mixer_,
    };
    if (system_.running())
        output_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (audible())
        SDL_PauseAudioDevice(output_, SDL_FALSE);
    else
        fmt::print(stderr, "mirrowen: no sound device was found, so the game is silent.\n");
}

MixerAudio::~MixerAudio()
{
    MixerAudio::stopAll();
    // The device has to close before mixer_ is destroyed, since its callback uses the mixer until
    // then.
    if (audible())
        SDL_CloseAudioDevice(output_);
}

std::shared_ptr<Sound> MixerAudio::load(const std::filesystem::path& file)
{
    auto bytes = readFile(file);
    if (!bytes)
        throw std::runtime_error(fmt::format("The sound {} is missing.", file.string()));
    try {
        return std::make_shared<OggSound>(file.stem(), std::move(*bytes));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The sound {} is broken: {}.", file.string(), error.what()));
    }
}

std::shared_ptr<SoundChannel> MixerAudio::play(const std::shared_ptr<Sound>& sound, const PlayOptions& options)
{
    const auto& ogg = dynamic_cast<const OggSound&>(*sound);
    const int plays = std::max(options.plays, 1);
    const double start = std::clamp(options.startSeconds, 0.0, ogg.seconds);

    std::shared_ptr<Mixer::Controls> voice;
    if (audible())
        voice = mixer_.start(std::make_unique<OggStream>(ogg.bytes, plays, start), gainOf(options.volume));
    // Three plays of a 2-second sound, started at 0.5, end after 5.5 seconds.
    const Duration end = clock_.runningTime() + toDuration(plays * ogg.seconds - start);
    return channels_.emplace_back(std::make_shared<Channel>(std::move(voice), end, options.volume));
}

void MixerAudio::stopAll()
{
    for (const auto& channel : channels_)
        channel->stop();
}

void MixerAudio::poll()
{
    // A listener may play the next sound, which waits for the next poll.
    const Duration now = clock_.runningTime();
    // The count is fixed and channels are reached by index, because a listener's play() may grow
    // the vector and move its elements.
    for (std::size_t i = 0, count = channels_.size(); i < count; ++i) {
        if (const auto channel = channels_[i]; channel->playing() && channel->atEnd(now)) {
            // Stopped first, so that playing() is already false when the listeners run.
            channel->stop();
            channel->ended.emit();
        }
    }
    std::erase_if(channels_, [](const auto& channel) { return !channel->playing(); });
}

} // namespace mirrowen
