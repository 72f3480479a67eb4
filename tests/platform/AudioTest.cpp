/*
 * Makes a short tone with the sox command and follows it through three layers: OggStream decodes
 * and loops it, Mixer adds voices together, and MixerAudio plays it on channels that report their
 * end. The first two are read sample by sample. MixerAudio runs once on SDL's dummy driver and
 * once with no device, where a hand-set clock stands in for playback.
 */
#include "platform/Eventually.h"
#include "platform/Files.h"
#include "platform/ManualClock.h"
#include "platform/MixerAudio.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace mirrowen {
namespace {

// Counts the samples of all channels together, as the stream interleaves them.
constexpr std::size_t kToneSamples = OggStream::kRate / 5 * OggStream::kChannels;

class AudioTest : public testing::Test {
protected:
    // A fifth of a second of whole waves, at 0.3 of full scale.
    std::filesystem::path tone(int rate = OggStream::kRate)
    {
        auto file = temp / "tone.ogg";
        // At 200 waves a second, 0.2 seconds hold exactly 40, so the end meets the start without a
        // jump and a loop can be checked for gaps.
        const auto command = fmt::format("sox -n -r {} -c 1 -C 8 '{}' synth 0.2 sine 200 vol 0.3", rate, file.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    static std::unique_ptr<OggStream> stream(const std::filesystem::path& file, int plays, double startSeconds = 0)
    {
        // The file is read whole into memory, so a later tone() may overwrite it without harm to
        // this stream.
        return std::make_unique<OggStream>(std::make_shared<std::string>(*readFile(file)), plays, startSeconds);
    }

    test::TempFolder temp;
    ManualClock clock;
    Owner owner;
};

TEST_F(AudioTest, LoopsHaveNoGapAndOnlyTheFirstStartsLate)
{
    // The buffer has room for four plays, so the stream's own end decides the count: half a tone
    // for the late start, then two whole ones.
    std::vector<float> samples(4 * kToneSamples);
    samples.resize(stream(tone(), 3, 0.1)->read(samples));

    EXPECT_EQ(samples.size(), kToneSamples * 5 / 2);
    // Each sample is compared with the one before it in its own channel. So low a tone changes
    // little from one to the next, and a break at a seam would stand out.
    for (std::size_t i = OggStream::kChannels; i < samples.size(); ++i)
        ASSERT_NEAR(samples[i], samples[i - OggStream::kChannels], 0.03) << i;

    // A file at half the rate must last as long, so it has to yield about as many samples as one
    // at the full rate.
    EXPECT_NEAR(stream(tone(OggStream::kRate / 2), 2)->read(samples), 2 * kToneSamples, kToneSamples / 10.0);
}

TEST_F(AudioTest, VoicesAddUpEachAtItsOwnVolume)
{
    Mixer mixer;
    const auto peakOfNextBuffer = [&] {
        // A fifth of the tone is 8 waves, enough to catch a peak. The three buffers read here
        // leave the soft voice unfinished.
        std::vector<float> out(kToneSamples / 5);
        mixer.mix(out);
        return std::ranges::max(out);
    };
    const auto loud = mixer.start(stream(tone(), 1), 1);
    const auto soft = mixer.start(stream(tone(), 1), 0.5);
    // 0.3 at full volume and 0.15 at half.
    EXPECT_NEAR(peakOfNextBuffer(), 0.45, 0.02);

    loud->stopped = true;
    soft->volume = 0.25;
    // The first buffer after the change is not judged, only the next, where 0.3 * 0.25 = 0.075
    // remains.
    peakOfNextBuffer();
    EXPECT_NEAR(peakOfNextBuffer(), 0.075, 0.01);
    EXPECT_FALSE(soft->finished);
}

TEST_F(AudioTest, AChannelTellsOfItsEndButNotOfAStop)
{
    // Set before MixerAudio is made, because SDL reads the variable when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio(clock);
    ASSERT_TRUE(audio.audible());
    const auto sound = audio.load(tone());
    const auto stopped = audio.play(sound, {});
    const auto looping = audio.play(sound, {.plays = 99'999});
    const auto once = audio.play(sound, {});
    const Lease fade(*once);
    int ends = 0;
    stopped->ended.connect(owner, [] { FAIL(); });
    once->ended.connect(owner, [&] { ++ends; });
    stopped->stop();

    // The end is told during poll(), so the wait has to keep calling it.
    ASSERT_TRUE(test::eventually([&] { return audio.poll(), !once->playing(); }));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fade.valid());
    EXPECT_TRUE(looping->playing());
    audio.stopAll();
    EXPECT_FALSE(looping->playing());
}

TEST_F(AudioTest, WithNoDeviceChannelsEndByTheClockAndBadFilesStillFail)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerAudio audio(clock);
    ASSERT_FALSE(audio.audible());
    // Three plays of 0.2 less the 0.1 skipped make 0.5 seconds, so the channel is still on at 0.49
    // and over at 0.51.
    const auto channel = audio.play(audio.load(tone()), {.plays = 3, .startSeconds = 0.1});

    clock.advance(toDuration(0.49));
    audio.poll();
    EXPECT_TRUE(channel->playing());
    clock.advance(toDuration(0.02));
    audio.poll();
    EXPECT_FALSE(channel->playing());

    ASSERT_TRUE(replaceFile(temp / "text.ogg", "no sound", std::filesystem::perms::owner_all));
    EXPECT_THROW(audio.load(temp / "text.ogg"), std::runtime_error);
    EXPECT_THROW(audio.load(temp / "missing.ogg"), std::runtime_error);
}

} // namespace
} // namespace mirrowen
