// Listens to the baked files, by the names under which the game asks for them.
#include "bake/common/Files.h"
#include "bake/sound/Wave.h"
#include "game/manager/SoundNames.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <numeric>
#include <set>

namespace mirrowen::test {

namespace {

using namespace bake;

const std::filesystem::path kFolder = std::filesystem::path(MIRROWEN_ASSET_DIR) / "sound";

// Music must average between -30 and -26; for effects and voices the lower limit alone applies.
constexpr double kLoudestMusic = -26;
constexpr double kQuietestSound = -30;

Wave decode(std::string_view name)
{
    const std::string path = kFolder / (std::string(name) + ".ogg");
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        throw std::runtime_error(path + " is missing, or is not Ogg Vorbis");
    EXPECT_EQ(ov_info(&file, -1)->rate, kSampleRate);
    Wave wave(ov_info(&file, -1)->channels);
    float** block = nullptr;
    // Each read gives up to 4096 samples per channel in a buffer that the decoder owns and reuses,
    // so they are copied at once. A count of 0 marks the end.
    for (long count = 0; (count = ov_read_float(&file, &block, 4096, nullptr)) > 0;)
        for (std::size_t channel = 0; channel < wave.size(); ++channel)
            wave[channel].insert(wave[channel].end(), block[channel], block[channel] + count);
    ov_clear(&file);
    return wave;
}

// The list must hold at least that many samples, as must the one given to tail(); both tests
// assert a length before they call either.
Samples head(const Samples& samples, double seconds)
{
    return {samples.begin(), samples.begin() + sampleCount(seconds)};
}

Samples tail(const Samples& samples, double seconds)
{
    return {samples.end() - sampleCount(seconds), samples.end()};
}

std::set<std::string> shortSoundNames()
{
    // A set, so that a name found in several lists is decoded once and not taken for a copy of
    // itself.
    std::set<std::string> names;
    const auto addAll = [&](const auto& list) {
        for (const std::string_view name : list)
            names.emplace(name);
    };
    addAll(Sounds::kCommonSounds);
    addAll(Sounds::kPreloadedEffects);
    addAll(Sounds::kEffectsLoadedOnUse);
    addAll(std::array{Sounds::SOUND_ANIMAL_CAT_M_0, Sounds::SOUND_ANIMAL_DOG_M_0});
    for (const Sounds::AnimalVoices& row : Sounds::kAnimalVoices)
        for (const Sounds::Voice& voice : {row.adult, row.small})
            for (int variant = voice.firstVariant; variant <= voice.lastVariant; ++variant)
                names.insert(voice.soundName(variant));
    return names;
}

TEST(BakedSound, EveryEffectAndVoiceIsAudibleCleanAndItsOwn)
{
    std::set<Samples> heard;
    for (const std::string& name : shortSoundNames()) {
        SCOPED_TRACE(name);
        const Samples samples = decode(name).front();
        ASSERT_GT(samples.size(), sampleCount(0.02));
        EXPECT_GT(momentLoudness(samples), kQuietestSound);
        EXPECT_LT(peakOf(samples), 0.8);
        // The first 20 ms must rise above a hundredth of the peak, since silence at the front
        // would delay the sound.
        EXPECT_GT(peakOf(head(samples, 0.02)), peakOf(samples) / 100) << "it starts late";
        EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.02) << "an end clicks";
        // A mean away from zero is a constant offset in the wave, not sound.
        EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / samples.size(), 0, 0.002);
        EXPECT_TRUE(heard.insert(samples).second) << "it is the same as another";
    }
    // Distinct sounds and musics together must account for every .ogg file, so a file that no list
    // names makes the counts differ.
    EXPECT_EQ(listFiles(kFolder, ".ogg").size(), heard.size() + Sounds::kMusics.size()) << "a sound has no name";
}

TEST(BakedSound, EveryMusicIsLongEnoughSitsUnderTheEffectsAndJoinsItsOwnStart)
{
    constexpr std::string_view kFever = "music2";
    for (const std::string_view name : Sounds::kMusics) {
        SCOPED_TRACE(name);
        const Wave wave = decode(name);
        ASSERT_GE(wave.front().size(), sampleCount(name == kFever ? 9 : 30));
        EXPECT_GT(averageLoudness(wave), kQuietestSound);
        EXPECT_LT(averageLoudness(wave), kLoudestMusic);
        for (const Samples& channel : wave) {
            EXPECT_LT(peakOf(channel), 0.8);
            // When the music repeats, its end runs straight into its start, so these last 10 ms
            // are measured against the first samples.
            const Samples ending = tail(channel, 0.01);
            EXPECT_GT(peakOf(ending), 0.003) << "a gap before the join";
            EXPECT_GT(peakOf(head(channel, 0.001)), peakOf(ending) / 10) << "the last notes do not ring on";

            Samples steps(ending.size());
            std::adjacent_difference(ending.begin(), ending.end(), steps.begin());
            // adjacent_difference copies the first sample itself to the front. That is no step,
            // and would raise the limit below.
            steps.front() = 0;
            constexpr double kEncodingError = 0.004;
            // The jump from the last sample to the first may be about as large as the steps just
            // before it: with a largest step of 0.01, the limit is 0.014.
            EXPECT_LT(std::abs(channel.front() - channel.back()), peakOf(steps) + kEncodingError) << "the join clicks";
        }
    }
}

} // namespace

} // namespace mirrowen::test
