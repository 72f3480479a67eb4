/*
 * Stands in for the sound output by keeping a list of channels, one for each play. Loading yields
 * a sound that knows only its name, playing turns it into a channel, and poll() tells the
 * listeners of channels that a test has ended.
 */
#include "support/fakes/FakeAudio.h"

#include <algorithm>

namespace mirrowen::test {

// The options stay as they were given to play(); setVolume() changes only volume_, so a test can
// compare the two.
FakeAudio::Channel::Channel(std::string soundName, const PlayOptions& playOptions)
    : name(std::move(soundName)), options(playOptions), volume_(options.volume)
{
}

// Does not emit ended; only poll() does that.
void FakeAudio::Channel::stop()
{
    playing_ = false;
    releaseOwned();
}

std::shared_ptr<Sound> FakeAudio::load(const std::filesystem::path& file)
{
    class NamedSound : public Sound {
    public:
        explicit NamedSound(std::string name) : name_(std::move(name)) {}
        const std::string& name() const override { return name_; }

    private:
        std::string name_;
    };

    if (filesMustExist && !std::filesystem::is_regular_file(file))
        throw std::runtime_error("no such sound: " + file.string());
    // The stem is the name that tests see: "sounds/click.ogg" becomes "click". Loading a file
    // twice lists it twice.
    return std::make_shared<NamedSound>(loaded.emplace_back(file.stem()));
}

std::shared_ptr<SoundChannel> FakeAudio::play(const std::shared_ptr<Sound>& sound, const PlayOptions& options)
{
    return channels.emplace_back(std::make_shared<Channel>(sound->name(), options));
}

void FakeAudio::stopAll()
{
    // Stopped channels stay in the list, so played() still names them.
    for (const auto& channel : channels)
        channel->stop();
}

void FakeAudio::poll()
{
    // By index, because a listener may play the next sound.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // A channel that was stopped after end() but before this poll gives no notice.
        if (channels[i]->playing_ && channels[i]->atEnd_) {
            // The copy keeps the channel alive if a listener clears the list or makes it grow.
            // Stopping comes first, so listeners see a channel that no longer plays, and later
            // polls pass it by.
            const auto channel = channels[i];
            channel->stop();
            channel->ended.emit();
        }
    }
}

std::vector<std::string> FakeAudio::played() const
{
    std::vector<std::string> names;
    for (const auto& channel : channels)
        names.push_back(channel->name);
    return names;
}

std::vector<std::string> FakeAudio::playing() const
{
    std::vector<std::string> names;
    for (const auto& channel : channels)
        if (channel->playing())
            names.push_back(channel->name);
    return names;
}

FakeAudio::Channel& FakeAudio::last(std::string_view name) const
{
    // Searches from the back, so that a sound played several times answers its newest channel.
    const auto found = std::find_if(channels.rbegin(), channels.rend(), [&](auto& one) { return one->name == name; });
    if (found == channels.rend())
        throw std::logic_error("never played: " + std::string(name));
    return **found;
}

} // namespace mirrowen::test
