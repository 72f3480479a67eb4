/*
 * Bakes each score and each recipe into an Ogg file. planJobs reads and parses the sources into
 * jobs, and uniqueNames refuses clashes, so a fault in a recipe's text stops the bake before the
 * output folder is touched. The jobs then run in parallel, each rendering, levelling and encoding
 * inside the cache's callback. Last, Ogg files that no job names are removed.
 */
#include "bake/sound/SoundBake.h"

#include "bake/common/BakeError.h"
#include "bake/common/Cache.h"
#include "bake/common/Files.h"
#include "bake/common/Parallel.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesis.h"
#include "bake/sound/Tool.h"

#include <algorithm>
#include <set>

namespace mirrowen::bake {

namespace {

namespace fs = std::filesystem;

// Part of every cache key: raise it when a change to the bake alters what it makes.
constexpr int kVersion = 2;

// These two targets are compared with different measures: momentLoudness for effects and
// averageLoudness for music.
constexpr double kEffectLoudness = -17;
constexpr double kMusicLoudness = -28;
constexpr double kPeakCeiling = -4; // decibels: room for the encoder's overshoot, and for sounds that overlap

struct Job {
    std::string name;
    fs::path file;
    int line;
    // The score's or recipe's text, which goes into the cache key.
    std::string source;
    std::function<Wave()> render;
};

// Turns a wave up or down by as much of `decibels` as its peak allows.
Wave levelled(Wave wave, double decibels)
{
    // One gain serves all channels, which keeps the stereo balance. With a peak of 0.5 and a
    // ceiling of about 0.63, the gain stops at about 1.26, even if 6 decibels, about 2, were asked
    // for. A peak of 0 divides to infinity and so sets no limit.
    double gain = gainOf(decibels);
    for (const Samples& channel : wave)
        gain = std::min(gain, gainOf(kPeakCeiling) / peakOf(channel));
    for (Samples& channel : wave)
        amplify(channel, gain);
    return wave;
}

Wave renderMusic(const fs::path& file, const Orchestra& orchestra)
{
    const Wave loop = playLoop(compileScore(file), orchestra);
    return levelled(loop, kMusicLoudness - averageLoudness(loop));
}

Wave renderEffect(const fs::path& file, const Recipe& recipe, const Orchestra& orchestra)
{
    const Samples samples = synthesise(recipe, orchestra);
    if (samples.empty())
        throw BakeError(file, recipe.line, recipe.name + " is silent");
    // An effect of level 3 measured at -20 is turned up by -17 + 3 + 20 = 6 decibels, if its peak
    // allows.
    return levelled({samples}, kEffectLoudness + recipe.level - momentLoudness(samples));
}

std::string encodeOgg(const Wave& wave)
{
    // Interleaved as left, right, left, right, which is how sox reads raw samples. The channels
    // must be equally long, as the first one sets the count.
    Samples frames;
    for (std::size_t index = 0; index < wave.front().size(); ++index)
        for (const Samples& channel : wave)
            frames.push_back(channel[index]);

    const Tool tool;
    // Raw samples have no header, so sox is told the rate and channels, and takes 32-bit floats
    // from the extension.
    const std::string raw = tool.file("sound.f32");
    const std::string ogg = tool.file("sound.ogg");
    writeFile(raw, {reinterpret_cast<const char*>(frames.data()), frames.size() * sizeof(float)});
    // -R gives the same bytes every time, -D leaves out dither, and -C is the Vorbis quality.
    const Tool::Outcome outcome = tool.run({"sox", "-R", "-D", "-r", std::to_string(kSampleRate), "-c",
                                            std::to_string(wave.size()), raw, "-C", "5", "--comment", "", ogg});
    if (!outcome.succeeded)
        throw std::runtime_error("sox failed: " + outcome.printed);
    return readFile(ogg);
}

std::vector<Job> planJobs(const std::vector<fs::path>& sources, const Orchestra& orchestra)
{
    std::vector<Job> jobs;
    // The jobs keep references to the paths in `sources` and to the orchestra, so both must
    // outlive them. Each recipe is copied into its job instead, because the parsed list is gone
    // after the loop.
    for (const fs::path& file : sources) {
        const std::string text = readFile(file);
        if (file.extension() == ".abc") {
            // Musics take longest, so they go first.
            jobs.insert(jobs.begin(), {file.stem(), file, 1, text, [&] { return renderMusic(file, orchestra); }});
            continue;
        }
        for (const Recipe& recipe : parseRecipes(file, text))
            jobs.push_back({recipe.name, file, recipe.line, recipe.text,
                            [&, recipe] { return renderEffect(file, recipe, orchestra); }});
    }
    return jobs;
}

// Scores and recipes share one set of names, as two jobs of one name would write the same file.
std::set<std::string> uniqueNames(const std::vector<Job>& jobs)
{
    std::set<std::string> names;
    for (const Job& job : jobs)
        if (!names.insert(job.name).second)
            throw BakeError(job.file, job.line, "there is already a sound named " + job.name);
    return names;
}

} // namespace

void bakeSound(const SoundBakeOptions& options)
{
    const Orchestra orchestra(options.soundFont);
    const std::vector<Job> jobs = planJobs(options.sources, orchestra);
    const std::set<std::string> names = uniqueNames(jobs);

    const Cache cache(options.cacheFolder);
    // A font with another path or size changes every key, so all sounds are made anew.
    const std::string maker =
        fmt::format("sound {} {} {}\n", kVersion, options.soundFont.string(), fs::file_size(options.soundFont));
    parallelFor(jobs.size(), [&](std::size_t index) {
        const Job& job = jobs[index];
        const std::string ogg = cache.fetch(maker + job.source, [&] { return encodeOgg(job.render()); });
        writeFile(options.outputFolder / (job.name + ".ogg"), ogg);
    });

    for (const fs::path& file : listFiles(options.outputFolder, ".ogg"))
        if (!names.contains(file.stem()))
            fs::remove(file);
}

} // namespace mirrowen::bake
