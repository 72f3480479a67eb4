/*
 * Compiles an ABC score to MIDI with abc2midi and plays the result as a loop. compileScore turns
 * complaints, a missing output and uneven bars into a BakeError, so the song it returns has at
 * least one track and nearly whole bars. playLoop relies on both when it works out the loop's
 * length.
 */
#include "bake/sound/Score.h"

#include "bake/common/BakeError.h"
#include "bake/common/Files.h"
#include "bake/sound/Tool.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace mirrowen::bake {

namespace {

constexpr double kTailSeconds = 4;
constexpr double kBarTolerance = 0.05; // abc2midi ends a track a few ticks late

// abc2midi reports success whatever it finds, so its complaints are read: "Error in line-char 11-3 : what".
void failOnComplaint(const std::filesystem::path& file, const std::string& printed)
{
    std::istringstream lines(printed);
    for (std::string text; std::getline(lines, text);) {
        if (!text.starts_with("Error") && !text.starts_with("Warning"))
            continue;
        int line = 1;
        int messageStart = 0;
        // For the line above, this sets 11 and 26, where 'what' begins. If the text does not
        // match, %n is never reached, so the start stays 0 and the whole text is reported.
        std::sscanf(text.c_str(), "%*s in line-char %d-%*d : %n", &line, &messageStart);
        throw BakeError(file, line, text.substr(messageStart));
    }
}

// abc2midi lets a first or last bar be short, which would put the loop out of step.
void checkWholeBars(const MidiSong& song)
{
    if (song.trackBars.empty())
        throw std::runtime_error("the score has no notes");
    // 7.97 bars pass as 8, while 7.75 are refused. The least of 1 keeps a voice of 0.03 bars from
    // passing as 0 bars.
    for (const double bars : song.trackBars)
        if (std::abs(bars - std::max(1.0, std::round(bars))) > kBarTolerance)
            throw std::runtime_error(fmt::format("a first or last bar is short: a voice lasts {:.1f} bars", bars));
}

} // namespace

MidiSong compileScore(const std::filesystem::path& file)
{
    const Tool tool;
    const std::string midi = tool.file("score.mid");
    const Tool::Outcome outcome = tool.run({"abc2midi", file, "-o", midi});
    failOnComplaint(file, outcome.printed);
    if (!outcome.succeeded || !std::filesystem::exists(midi))
        throw BakeError(file, 1, "abc2midi made nothing of it: " + outcome.printed);
    try {
        MidiSong song = readMidi(readFile(midi));
        checkWholeBars(song);
        return song;
    } catch (const std::exception& error) {
        throw BakeError(file, 1, error.what());
    }
}

Wave playLoop(const MidiSong& song, const Orchestra& orchestra)
{
    // Rounding drops the few late ticks: 8.02 bars of 2 seconds make a loop of 16 seconds, played
    // for 20 so that the last notes can ring.
    const double seconds = std::round(song.trackBars.front()) * song.barSeconds;
    Wave wave = orchestra.play(song.events, seconds + kTailSeconds);
    for (Samples& channel : wave) {
        removeRumble(channel);
        // Has to come before the fold, while the tail is still at the end of the channel.
        fadeOut(channel, kTailSeconds / 2);
        foldIntoLoop(channel, sampleCount(seconds));
    }
    return wave;
}

} // namespace mirrowen::bake
