/*
 * Pulls compressed bytes from memory through vorbisfile and pushes the 16-bit samples into an SDL
 * audio stream, which converts them to the mixer's rate, channels and floats. read() calls
 * decodeMore() until enough converted samples wait or no plays are left.
 */
#include "platform/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace mirrowen {

namespace {

// The close callback is null because State's source closes the SDL_RWops itself.
constexpr ov_callbacks kSourceCallbacks{
    [](void* into, std::size_t size, std::size_t count, void* source) {
        return SDL_RWread(static_cast<SDL_RWops*>(source), into, size, count);
    },
    [](void* source, ogg_int64_t offset, int whence) {
        return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) < 0 ? -1 : 0;
    },
    nullptr,
    [](void* source) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(source))); },
};

} // namespace

struct OggStream::State {
    // Runs before the members go, so vorbis is cleared while its source and the file's bytes still
    // exist.
    ~State() { ov_clear(&vorbis); }

    void decodeMore();

    std::shared_ptr<const std::string> file;
    std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{nullptr, SDL_RWclose};
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{nullptr, SDL_FreeAudioStream};
    OggVorbis_File vorbis{};
    int playsLeft = 0;
};

void OggStream::State::decodeMore()
{
    char block[4096];
    const long bytes = ov_read(&vorbis, block, sizeof block, 0, sizeof(Sint16), 1, nullptr);
    if (bytes > 0) {
        SDL_AudioStreamPut(converter.get(), block, static_cast<int>(bytes));
    } else if (bytes != OV_HOLE) {
        // At the end of the file a further play rewinds without flushing the converter, so the
        // join has no gap. With 2 plays, playsLeft goes from 2 to 1 at the first end and to 0 at
        // the second. A decoding error ends all plays at once, except OV_HOLE, after which
        // decoding just goes on.
        const bool again = bytes == 0 && playsLeft > 1 && ov_pcm_seek(&vorbis, 0) == 0;
        playsLeft = again ? playsLeft - 1 : 0;
        // Releases the last samples, which the converter may hold back for resampling.
        if (!again)
            SDL_AudioStreamFlush(converter.get());
    }
}

OggStream::OggStream(std::shared_ptr<const std::string> file, int plays, double startSeconds)
    : state_(std::make_unique<State>())
{
    State& state = *state_;
    state.file = std::move(file);
    state.playsLeft = plays;
    // SDL reads this memory in place, so state.file has to keep it alive.
    state.source.reset(SDL_RWFromConstMem(state.file->data(), static_cast<int>(state.file->size())));
    if (state.source && ov_open_callbacks(state.source.get(), &state.vorbis, nullptr, 0, kSourceCallbacks) == 0) {
        const vorbis_info& info = *ov_info(&state.vorbis, -1);
        state.converter.reset(SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info.channels),
                                                 static_cast<int>(info.rate), AUDIO_F32SYS, kChannels, kRate));
    }
    // Still null if any of the steps above failed.
    if (!state.converter)
        throw std::runtime_error("not an Ogg Vorbis file");
    if (startSeconds > 0)
        ov_pcm_seek(&state.vorbis, static_cast<ogg_int64_t>(std::min(startSeconds / fileSeconds(), 1.0) *
                                                            static_cast<double>(ov_pcm_total(&state.vorbis, -1))));
}

OggStream::~OggStream() = default;

double OggStream::fileSeconds() const
{
    return ov_time_total(&state_->vorbis, -1);
}

std::size_t OggStream::read(std::span<float> samples)
{
    SDL_AudioStream* converter = state_->converter.get();
    const int wanted = static_cast<int>(samples.size_bytes());
    while (state_->playsLeft > 0 && SDL_AudioStreamAvailable(converter) < wanted)
        state_->decodeMore();
    return std::max(SDL_AudioStreamGet(converter, samples.data(), wanted), 0) / sizeof(float);
}

} // namespace mirrowen
