/*
 * Parses the text of a move's attribute into keys with times from 0 to 1. parseKeys sends a text
 * with '~' to wave and has parseKey read the words of the rest, then checks the order of the times
 * and fills in a missing start.
 */
#include "bake/rig/Keys.h"

#include "bake/source/Value.h"

#include <fmt/core.h>

namespace mirrowen::bake {

namespace {

constexpr double kPercent = 100;

constexpr std::pair<std::string_view, std::optional<Ease>> kEases[] = {
    {"smooth", Ease::QuadInOut},   {"linear", Ease::Linear}, {"in", Ease::QuadIn},    {"out", Ease::QuadOut},
    {"snap", Ease::CircOut},       {"windup", Ease::BackIn}, {"back", Ease::BackOut}, {"bounce", Ease::BounceOut},
    {"elastic", Ease::ElasticOut}, {"jump", std::nullopt},
};

// Two parabolas, which the eye takes for a sine.
std::vector<Track::Key> wave(double middle, double reach)
{
    // "~8" round a neutral 0 runs 0, 8, -8, 0. It starts and ends in the middle, so repeated
    // cycles join without a jump.
    return {{0, middle},
            {0.25, middle + reach, Ease::QuadOut},
            {0.75, middle - reach, Ease::QuadInOut},
            {1, middle, Ease::QuadIn}};
}

Track::Key parseKey(std::string word, double evenTime, const KeyNotation& notation)
{
    Track::Key key{.time = evenTime, .ease = notation.ease};
    // The ease is cut from the end and the time from the front, which leaves the value:
    // "30:-20/out" becomes ease "out", time 0.3 and value -20.
    if (const auto slash = word.find('/'); slash != std::string::npos) {
        key.ease = easeNamed(word.substr(slash + 1));
        word.resize(slash);
    }
    if (const auto colon = word.find(':'); colon != std::string::npos) {
        key.time = Value(word.substr(0, colon)).number() / kPercent;
        word.erase(0, colon + 1);
    }
    key.value = notation.valueOf(word);
    return key;
}

} // namespace

std::optional<Ease> easeNamed(std::string_view name)
{
    for (const auto& [known, ease] : kEases)
        if (known == name)
            return ease;
    throw ValueError(fmt::format("unknown ease '{}'", name));
}

std::vector<Track::Key> parseKeys(const std::string& text, const KeyNotation& notation)
{
    if (const auto sides = split(text, '~'); sides.size() == 2)
        return wave(sides[0].empty() ? notation.neutral : Value(sides[0]).number(), Value(sides[1]).number());

    const auto words = Value(text).list();
    // Values that glide end on the last key; values that jump, such as looks, each get a share of the time.
    const auto steps = std::max<std::ptrdiff_t>(1, std::ssize(words) - (notation.ease ? 1 : 0));
    // Three gliding words get the times 0, 0.5 and 1, but two looks get 0 and 0.5. One word alone
    // still has one step, which avoids dividing by zero.
    std::vector<Track::Key> keys;
    keys.reserve(words.size());
    for (const auto& word : words)
        keys.push_back(parseKey(word, static_cast<double>(keys.size()) / static_cast<double>(steps), notation));

    // Once the keys are known to be sorted, checking the first and the last covers the whole
    // range.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::time) || keys.front().time < 0 ||
        keys.back().time > 1)
        throw ValueError(fmt::format("the keys '{}' must run in order from 0 to 100", text));
    // Gives the time before a late first key a value: "50:10" becomes neutral at 0 and then 10 at
    // 0.5.
    if (keys.front().time > 0)
        keys.insert(keys.begin(), {0, notation.neutral});
    return keys;
}

} // namespace mirrowen::bake
