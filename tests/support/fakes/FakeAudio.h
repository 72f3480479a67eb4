// Records what is played, by name. A channel plays until it is stopped or the test ends it.
#pragma once

#include "platform/Audio.h"

#include <string_view>
#include <vector>

namespace mirrowen::test {

class FakeAudio : public Audio {
public:
    class Channel : public SoundChannel {
    public:
        Channel(std::string soundName, const PlayOptions& playOptions);

        bool playing() const override { return playing_; }
        double volume() const override { return volume_; }
        void setVolume(double volume) override { volume_ = volume; }
        void stop() override;

        // The sound reaches its end; the notice comes in the next poll().
        void end() { atEnd_ = true; }

        const std::string name;
        const PlayOptions options;

    private:
        friend FakeAudio;

        double volume_;
        bool playing_ = true;
        bool atEnd_ = false;
    };

    std::shared_ptr<Sound> load(const std::filesystem::path& file) override;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, const PlayOptions& options) override;
    void stopAll() override;
    void poll() override;

    // Names, in the order of their starts.
    std::vector<std::string> played() const;
    std::vector<std::string> playing() const;

    // The latest channel of that sound. Throws if it was never played.
    Channel& last(std::string_view name) const;

    std::vector<std::string> loaded;
    std::vector<std::shared_ptr<Channel>> channels; // one for each play; a test may clear it
    bool filesMustExist = true;                     // false for a test that runs without the baked sounds
};

} // namespace mirrowen::test
