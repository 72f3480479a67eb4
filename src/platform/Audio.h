// Sound output. Each play has a channel of its own, and a channel's handle is safe after its sound has ended.
#pragma once

#include "platform/Signal.h"

#include <filesystem>
#include <memory>
#include <string>

namespace mirrowen {

class Sound {
public:
    virtual ~Sound() = default;
    virtual const std::string& name() const = 0; // the file's name without its extension
};

// An Owner, so that a fade of its volume can belong to it: the fade is released when the channel ends or is stopped.
class SoundChannel : public Owner {
public:
    virtual bool playing() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;

    Signal<> ended; // only when it has played to its end; emitted inside Audio::poll()
};

struct PlayOptions {
    int plays = 1; // in a row
    double startSeconds = 0;
    double volume = 1;
};

class Audio {
public:
    virtual ~Audio() = default;

    // Throws if the file is missing.
    virtual std::shared_ptr<Sound> load(const std::filesystem::path& file) = 0;

    // Never null. The sound plays on if the result is dropped.
    virtual std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, const PlayOptions& options) = 0;

    virtual void stopAll() = 0;
    virtual void poll() = 0;
};

} // namespace mirrowen
