/*
 * Turns the text of a recipe file into Recipe structs, line by line. A 'sound' line opens a recipe
 * and the layer lines after it join the latest one, so the order of lines matters. parseLine hands
 * a layer to the parser for its kind, which takes words and settings from the RecipeLine, and
 * whatever is then left over is refused. The parsers throw plain std::invalid_argument;
 * parseRecipes catches it and adds the file and line number.
 */
#include "bake/sound/Recipe.h"

#include "bake/common/BakeError.h"
#include "bake/sound/RecipeLine.h"

#include <algorithm>

namespace mirrowen::bake {

namespace {

constexpr RecipeLine::Range kLength{0.005, 10};
constexpr RecipeLine::Range kStart{0, 10};
constexpr RecipeLine::Range kHertz{20, 10000};
constexpr RecipeLine::Range kDecibels{-40, 12};
constexpr RecipeLine::Range kShare{0, 1};
constexpr int kVelocity = 100;

template <class Value>
using Names = std::map<std::string, Value>;

// General MIDI programs and drum keys, counted from 0.
const Names<int> kInstruments = {
    {"celesta", 8},       {"glockenspiel", 9}, {"musicbox", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13},
    {"tremolo", 44},      {"pizzicato", 45},   {"harp", 46},     {"timpani", 47},    {"choir", 52},   {"trumpet", 56},
    {"mutedtrumpet", 59}, {"brass", 61},       {"bassoon", 70},  {"ocarina", 79},    {"square", 80},  {"kalimba", 108},
    {"steeldrum", 114},   {"woodblock", 115},  {"taiko", 116},
};
const Names<int> kDrums = {
    {"kick", 36}, {"snare", 38}, {"clap", 39}, {"crash", 49}, {"tambourine", 54}, {"splash", 55}, {"jingle", 83},
};

// Keyed by single letters, because parseCry looks up its word one letter at a time.
const Names<Vowel> kVowels = {
    {"a", {800, 1250, 1}},  {"e", {560, 1850, 0.9}}, {"i", {320, 2300, 0.7}},
    {"o", {500, 880, 0.9}}, {"u", {330, 720, 0.65}}, {"m", {260, 1000, 0.35}},
};

template <class Value>
Value lookUp(const Names<Value>& names, const std::string& name, std::string_view what)
{
    // Checked first because at() would throw std::out_of_range, which parseRecipes does not catch.
    if (!names.contains(name))
        throw std::invalid_argument(fmt::format("unknown {} '{}'", what, name));
    return names.at(name);
}

// "C4" is middle C; "F#5" and "Bb3" are a sharp and a flat.
int keyOf(const std::string& note)
{
    // A letter's index is its semitone above C, the dashes being the black keys. C4 gives (4 + 1)
    // * 12 + 0 = 60, F#5 gives 72 + 5 + 1 = 78 and Bb3 gives 48 + 11 - 1 = 58.
    constexpr std::string_view kOctave = "C-D-EF-G-A-B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    if (note.size() != (sharp || flat ? 3 : 2) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '8')
        throw std::invalid_argument(fmt::format("unknown note '{}'", note));
    return (note.back() - '0' + 1) * kOctave.size() + kOctave.find(note[0]) + sharp - flat;
}

Notes parseNotes(RecipeLine& line)
{
    const std::string instrument = line.takeWord("the instrument");
    const bool drums = instrument == "drums";
    const int channel = drums ? kDrumChannel : 0;
    const double step = line.takeNumber("step", kLength, 0.08);
    const double hold = line.takeNumber("hold", kLength, step);
    const double ring = line.takeNumber("ring", kLength, 0.4);

    Notes notes{.fadeSeconds = ring * 0.7};
    // Pushed before the notes: Orchestra::play sorts stably by time, so at second 0 the instrument
    // is set before the first key sounds.
    if (!drums)
        notes.events.push_back({0, MidiEvent::Type::Program, channel, lookUp(kInstruments, instrument, "instrument")});
    double start = 0;
    do {
        const std::string chord = line.takeWord("a note");
        // With the defaults, C4 E4 G4 start at 0, 0.08 and 0.16. The first two end as the next one
        // starts, and the last rings for 0.4 and ends at 0.56, which becomes the layer's length.
        const double end = start + (line.hasWords() ? hold : ring);
        // A rest, '-', splits into no notes but still moves the time on.
        for (const std::string& note : splitAt('+', chord == "-" ? "" : chord)) {
            const int key = drums ? lookUp(kDrums, note, "drum") : keyOf(note);
            notes.events.push_back({start, MidiEvent::Type::NoteOn, channel, key, kVelocity});
            // When hold equals step, this falls at the same time as the next chord's NoteOn. Being
            // pushed earlier, it stays ahead in the stable sort, so a repeated key is released
            // before it is struck again.
            notes.events.push_back({end, MidiEvent::Type::NoteOff, channel, key});
        }
        notes.seconds = end;
        start += step;
    } while (line.hasWords());
    return notes;
}

Wobble parseWobble(RecipeLine& line, const std::string& name, double deepest)
{
    const std::vector<double> numbers = line.takeNumbers(name, {0, 200}, {0, 0});
    if (numbers.size() != 2 || numbers[1] > deepest)
        throw std::invalid_argument(fmt::format("{}= takes a rate and a depth of at most {}", name, deepest));
    return {numbers[0], numbers[1]};
}

Gesture parseGesture(RecipeLine& line, const Contour& usualSwell)
{
    return {
        .seconds = line.takeNumber("length", kLength),
        .pitch = line.takeNumbers("pitch", kHertz),
        .swell = line.takeNumbers("swell", kShare, usualSwell),
        .vibrato = parseWobble(line, "vibrato", 12),
        .tremble = parseWobble(line, "tremble", 1),
    };
}

Cry parseCry(RecipeLine& line)
{
    Cry cry;
    // A word is never empty, so there is at least one vowel, which mouthAt needs.
    for (const char letter : line.takeWord("the vowels"))
        cry.vowels.push_back(lookUp(kVowels, {letter}, "vowel"));
    cry.gesture = parseGesture(line, {0.2, 1, 1, 0.9, 0.6, 0});
    cry.size = line.takeNumber("size", {0.25, 2}, 1);
    cry.breath = line.takeNumber("breath", kShare, 0.03);
    cry.growl = line.takeNumber("growl", kShare, 0);
    return cry;
}

Layer parseLayer(const std::string& kind, RecipeLine& line)
{
    const Contour struck = {1, 0.5, 0.2, 0.07, 0};
    Layer layer;
    if (kind == "notes")
        layer.source = parseNotes(line);
    else if (kind == "tone")
        layer.source = Tone{parseGesture(line, struck), line.takeNumber("bright", {0, 0.9}, 0)};
    else if (kind == "noise")
        layer.source = Noise{parseGesture(line, struck), line.takeNumber("focus", {0.5, 50}, 1)};
    else if (kind == "cry")
        layer.source = parseCry(line);
    else
        throw std::invalid_argument(fmt::format("unknown layer '{}'", kind));
    layer.starts = line.takeNumbers("at", kStart, {0});
    layer.gain = line.takeNumber("gain", kDecibels, 0);
    // Each further start is this much quieter than the one before: at=0,0.2,0.4 with gain=0 and
    // fade=3 plays at 0, -3 and -6 decibels. A negative fade makes them louder.
    layer.fade = line.takeNumber("fade", {-12, 20}, 0);
    return layer;
}

void parseLine(RecipeLine line, int number, std::vector<Recipe>& recipes)
{
    if (line.text().empty())
        return;
    const std::string kind = line.takeWord("the kind of layer");
    if (kind == "sound") {
        Recipe recipe{.name = line.takeWord("the name"), .line = number};
        // The name becomes that of the Ogg file. The character is taken unsigned because isalnum
        // is undefined for negative values.
        if (!std::ranges::all_of(recipe.name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }))
            throw std::invalid_argument("a name has only letters, digits and '_'");
        recipe.level = line.takeNumber("level", kDecibels, 0);
        recipes.push_back(std::move(recipe));
    } else if (recipes.empty()) {
        throw std::invalid_argument("a layer must follow a 'sound' line");
    } else {
        recipes.back().layers.push_back(parseLayer(kind, line));
    }
    line.checkAllTaken();
    // Holds the 'sound' line too, so a new level changes the cache key, while a new comment does
    // not.
    recipes.back().text += line.text() + '\n';
}

} // namespace

std::vector<Recipe> parseRecipes(const std::filesystem::path& file, const std::string& text)
{
    std::vector<Recipe> recipes;
    int number = 0;
    for (const std::string& line : splitAt('\n', text)) {
        ++number;
        try {
            parseLine(RecipeLine(line), number, recipes);
        } catch (const std::invalid_argument& fault) {
            throw BakeError(file, number, fault.what());
        }
    }
    // This can only be told once the whole file is read, as layers follow their 'sound' line.
    for (const Recipe& recipe : recipes)
        if (recipe.layers.empty())
            throw BakeError(file, recipe.line, recipe.name + " has no layers");
    return recipes;
}

} // namespace mirrowen::bake
