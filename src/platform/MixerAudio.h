// Real sound. Files stay compressed in memory and are decoded as they play, on the audio thread, so loading is cheap
// and a loop has no gap. With no audio device all is the same but silent: channels then end by the clock.
#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Mixer.h"
#include "platform/SdlSystem.h"

#include <vector>

namespace mirrowen {

class MixerAudio : public Audio {
public:
    explicit MixerAudio(const Clock& clock);
    ~MixerAudio() override;

    bool audible() const { return output_ != 0; }

    // Takes Ogg Vorbis files, and throws for anything else.
    std::shared_ptr<Sound> load(const std::filesystem::path& file) override;

    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, const PlayOptions& options) override;
    void stopAll() override;
    void poll() override;

private:
    class Channel;

    const Clock& clock_;
    SdlSystem system_;
    Mixer mixer_;
    std::uint32_t output_ = 0; // SDL's number for the open device
    std::vector<std::shared_ptr<Channel>> channels_;
};

} // namespace mirrowen
