// Decodes an Ogg Vorbis file in memory, a little at a time, into the mixer's format: interleaved stereo floats.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace mirrowen {

class OggStream {
public:
    static constexpr int kRate = 44'100;
    static constexpr int kChannels = 2;

    // Plays the file `plays` times without a gap, the first time from `startSeconds`. Throws if it is no Ogg Vorbis.
    explicit OggStream(std::shared_ptr<const std::string> file, int plays = 1, double startSeconds = 0);
    ~OggStream();

    double fileSeconds() const;

    // Answers how many samples it wrote: fewer than asked for only at the end.
    std::size_t read(std::span<float> samples);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace mirrowen
