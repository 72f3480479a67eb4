// Adds up the voices that are sounding. The frame thread starts and steers them while the audio thread mixes, and
// neither waits for the other's work.
#pragma once

#include "platform/OggStream.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace mirrowen {

class Mixer {
public:
    // All that the two threads share of one voice.
    struct Controls {
        std::atomic<float> volume = 1;
        std::atomic<bool> stopped = false;
        std::atomic<bool> finished = false;
    };

    std::shared_ptr<Controls> start(std::unique_ptr<OggStream> stream, float volume);

    // Fills `out`, in OggStream's format.
    void mix(std::span<float> out);

private:
    struct Voice {
        std::unique_ptr<OggStream> stream;
        std::shared_ptr<Controls> controls;
        float gain; // the volume as last heard
    };

    void add(Voice& voice, std::span<float> out);

    std::mutex mutex_;
    std::vector<Voice> arriving_; // under the mutex
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
};

} // namespace mirrowen
