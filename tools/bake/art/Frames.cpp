/*
 * Reads the frames a source describes and draws each one's markup. The reader walks the parent
 * element and the shapes within it. Each frame element is split into a stem and a first number,
 * repeated for the languages it asks for, and then for the steps of its sequence; every step adds
 * one Frame with its own box, and the frames keep the order in which they were met.
 */
#include "bake/art/Frames.h"

#include "bake/source/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace mirrowen::bake {

namespace {

constexpr std::size_t kNumberLength = 4;
constexpr double kLongestSide = 8192;
// Indexed by the value of Language, so the letters must follow the enum's order.
constexpr std::string_view kLanguageLetters = "KEJ";

// "btn0003" is "btn" from 3 on; "btn" is "btn" from 0 on.
std::pair<std::string, int> splitName(const Element& element)
{
    const std::string name = element.text("name");
    const auto isLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
    if (name.empty() || !std::ranges::all_of(name, isLetter))
        element.fail(fmt::format("'{}' cannot name a frame", name));
    // For a name of digits alone the search gives npos, and npos + 1 wraps to 0, so the whole name
    // counts as digits.
    const std::size_t digits = name.size() - (name.find_last_not_of("0123456789") + 1);
    // Fewer than four digits stay part of the name: "btn12" is "btn12" from 0 on. Of more than
    // four, only the last four are the number: "a10003" is "a1" from 3 on.
    if (digits < kNumberLength)
        return {name, 0};
    const std::size_t stem = name.size() - kNumberLength;
    return {name.substr(0, stem), std::stoi(name.substr(stem))};
}

// The element once for each picture of its sequence.
std::vector<Element> stepsOf(const Element& element)
{
    // Without a count or a list there is still one round, with no variables of its own, so a plain
    // frame makes one picture.
    auto rounds =
        element.has("count") || element.has("each") ? element.rounds("it") : std::vector<Element::Bindings>(1);
    const auto count = static_cast<double>(rounds.size());
    std::vector<Element> steps;
    for (auto& variables : rounds) {
        const auto index = static_cast<double>(steps.size());
        // t reaches 1 on the last step, while phase stops one step short, so a loop does not show
        // its first picture twice. With 4 steps t is 0, 1/3, 2/3, 1 and phase is 0, 0.25, 0.5,
        // 0.75. For a single step the max keeps t at 0 instead of dividing by zero.
        variables.insert(
            variables.end(),
            {{"i", index}, {"n", count}, {"t", index / std::max(1.0, count - 1)}, {"phase", index / count}});
        steps.push_back(element.with(std::move(variables)));
    }
    return steps;
}

// A frame made by a shape is blamed on the shape's outermost use, where its name was chosen.
std::string locationOf(const Element& element)
{
    return element.caller() ? locationOf(*element.caller()) : element.location();
}

// Holds a view and a reference, so the group's text and the drawer must outlive it.
struct FrameReader {
    std::string_view group;
    double defaultDensity;
    const AnimalDrawer& drawAnimal;
    std::vector<Frame> frames;

    void readChildren(const Element& parent)
    {
        for (const auto& child : parent.children()) {
            if (child.tag() == "frame")
                readFrame(child);
            else if (child.isShape())
                readChildren(child);
            else
                child.fail(fmt::format("<{}> is neither a frame nor a shape that makes frames", child.tag()));
        }
    }

    void readFrame(const Element& element)
    {
        element.allowOnly({"name", "w", "h", "origin", "density", "count", "each", "as", "lang"});
        const auto [stem, first] = splitName(element);
        const std::string mode = element.text("lang", "");
        if (mode.empty()) {
            readSequence(element, stem, first);
            return;
        }
        if (mode != "each" && mode != "letter")
            element.fail("'lang' is \"each\" or \"letter\"");
        int next = first;
        for (const auto language : {Language::Korean, Language::English, Language::Japanese}) {
            // With "each" the numbers run on through the languages: "btn" with a count of 2 gives
            // 0 and 1 to Korean, 2 and 3 to English, 4 and 5 to Japanese. With "letter" every
            // language starts from the first number again, under a stem with its own letter.
            if (mode == "each")
                next = readSequence(element.in(language), stem, next);
            else
                readSequence(element.in(language), stem + kLanguageLetters[static_cast<int>(language)], first);
        }
    }

    // Returns the number after the last one used.
    int readSequence(const Element& element, std::string_view stem, int number)
    {
        for (const auto& step : stepsOf(element)) {
            // Read anew for each step, since the size and origin may depend on the step's
            // variables.
            const FrameBox box = readFrameBox(step, defaultDensity);
            frames.push_back({.name = fmt::format("{}{:0{}}", stem, number++, kNumberLength),
                              .group = std::string(group),
                              .location = locationOf(step),
                              .box = box,
                              .markup = drawChildren(step.framed(box.width, box.height), drawAnimal)});
        }
        return number;
    }
};

std::pair<double, double> readOrigin(const Element& element, const FrameBox& box)
{
    const std::string origin = element.text("origin", "0 0");
    if (origin == "center")
        return {box.width / 2, box.height / 2};
    if (origin == "bottom")
        return {box.width / 2, box.height};
    const auto words = Value(origin).list();
    if (words.size() != 2 || !Value(words[0]).asNumber() || !Value(words[1]).asNumber())
        element.fail("'origin' is \"center\", \"bottom\" or two numbers");
    return {Value(words[0]).number(), Value(words[1]).number()};
}

} // namespace

FrameBox readFrameBox(const Element& element, double defaultDensity)
{
    FrameBox box{.width = element.number("w"),
                 .height = element.number("h"),
                 .density = element.number("density", defaultDensity)};
    const auto [shorter, longer] = std::minmax(box.width, box.height);
    // The limits hold for the size times the density: at density 2 a side of 5000 makes 10000,
    // which is over 8192, and a side of 0.4 makes 0.8, which is under 1.
    if (box.density <= 0 || shorter * box.density < 1 || longer * box.density > kLongestSide)
        element.fail(fmt::format("a frame cannot be {} by {} at density {}", box.width, box.height, box.density));
    std::tie(box.pivotX, box.pivotY) = readOrigin(element, box);
    return box;
}

std::vector<Frame> readFrames(const Element& parent, std::string_view group, double defaultDensity,
                              const AnimalDrawer& drawAnimal)
{
    FrameReader reader{group, defaultDensity, drawAnimal};
    reader.readChildren(parent);
    // A member of a local is not moved on return by itself, so without the move the list would be
    // copied.
    return std::move(reader.frames);
}

} // namespace mirrowen::bake
