/*
 * Finds a called function by name in a table, checks the number of arguments against its bounds
 * and runs it on a Call, a borrowed view of the arguments and variables. Colours travel between
 * functions as text and are split into channels from 0 to 255 only while being worked on. The
 * variables come along because some entries look up names of their own. Faults throw ValueError.
 */
#include "bake/source/Functions.h"

#include "bake/source/Lettering.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace mirrowen::bake {

namespace {

// Angles in expressions are in degrees; multiplying by this gives the radians that the standard
// functions take, and dividing turns them back.
constexpr double kDegree = std::numbers::pi / 180;
constexpr std::size_t kMany = 1000;

// Does not check indices itself: the bounds in kFunctions ensure that the arguments a function
// reads are there.
struct Call {
    std::span<const Value> arguments;
    const Variables& variables;

    double operator[](std::size_t index) const { return arguments[index].number(); }
    std::string text(std::size_t index) const { return arguments[index].text(); }
};

using Colour = std::array<double, 3>;

// Takes three or six hex digits after the "#". A single digit is doubled by the factor 0x11, so a
// becomes aa and #fa0 reads as 255, 170, 0.
Colour parseColour(std::string_view text)
{
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    Colour colour{};
    for (std::size_t channel = 0; channel < colour.size(); ++channel) {
        unsigned level = 0;
        const bool shaped = text.starts_with('#') && text.size() == 1 + 3 * digits;
        const auto part = shaped ? text.substr(1 + channel * digits, digits) : text;
        // Comparing the end pointer also rejects a channel that is only partly hex, such as "1g".
        if (!shaped || std::from_chars(part.begin(), part.end(), level, 16).ptr != part.end())
            throw ValueError(fmt::format("'{}' is not a colour like #fa0 or #ffaa00", text));
        colour[channel] = digits == 1 ? level * 0x11 : level;
    }
    return colour;
}

// Clamping first keeps the result at two digits, even when a mix overshoots its end colours.
std::string hexByte(double level)
{
    return fmt::format("{:02x}", std::lround(std::clamp(level, 0.0, 255.0)));
}

// Halfway from #000 to #fff each channel is 127.5, which rounds to 128 and gives #808080.
std::string mix(const Colour& from, const Colour& to, double amount)
{
    std::string mixed = "#";
    for (std::size_t channel = 0; channel < from.size(); ++channel)
        mixed += hexByte(std::lerp(from[channel], to[channel], amount));
    return mixed;
}

std::string mix(std::string_view from, std::string_view to, double amount)
{
    return mix(parseColour(from), parseColour(to), amount);
}

// A shade grows richer as it darkens, and leans to a warm dark: plain black would turn the palette muddy.
Value shade(const Call& call)
{
    constexpr Colour kDarkest = {0x5b, 0x2a, 0x29};
    constexpr double kEnrichment = 2.5;
    constexpr double kFirstDarkening = 0.6;
    // At 0 the colour keeps its value; at 1 the result is exactly kDarkest.
    const double amount = std::clamp(call[1], 0.0, 1.0);
    Colour colour = parseColour(call.text(0));
    // The exponent leaves 255 and 0 alone and lowers the levels between, which widens the gaps
    // between channels. At an amount of 0.5 it is 2.25, and the mix below then takes 0.5 * 0.8 =
    // 0.4 of kDarkest.
    for (double& level : colour)
        level = 255 * std::pow(level / 255, 1 + kEnrichment * amount);
    return mix(colour, kDarkest, amount * std::lerp(kFirstDarkening, 1.0, amount));
}

// Mixing the colour with itself brings short forms to six digits before the opacity is added: #fa0
// at 0.5 becomes #ffaa0080. parseColour() does not read eight digits, so alpha() has to come last
// in a chain of colour functions.
Value alpha(const Call& call)
{
    return mix(call.text(0), call.text(0), 0) + hexByte(call[1] * 255);
}

// Counts from 0. The item is a Value or a std::string, and is returned as a Value either way.
template <typename Item>
Value nth(std::span<const Item> items, int index)
{
    if (index < 0 || index >= std::ssize(items))
        throw ValueError(fmt::format("there is no item {} among {}", index, items.size()));
    return items[index];
}

// The same numbers give the same result on every machine, so that a bake can be repeated.
Value scatter(const Call& call)
{
    // The state runs on from seed to seed, so their order matters as well as their values. Seeds
    // are rounded to thousandths: 0.1231 and 0.1234 count as the same.
    std::uint64_t state = 0;
    for (const auto& seed : call.arguments) {
        state += static_cast<std::uint64_t>(std::llround(seed.number() * 1000)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to at least 0
    // and below 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// Arguments are the number of points, then the radius of the even and of the odd corners.
// starPath(5, 10, 4) sets ten corners 36 degrees apart, alternating between 10 and 4. The first
// lies straight up at 0 -10, as y grows downwards.
Value starPath(const Call& call)
{
    const int corners = 2 * call.arguments[0].whole();
    std::string path;
    for (int corner = 0; corner < corners; ++corner) {
        const double radius = call[1 + corner % 2];
        const double angle = 360 * kDegree * corner / corners;
        path += fmt::format("{}{:.2f} {:.2f}", corner ? 'L' : 'M', radius * std::sin(angle), -radius * std::cos(angle));
    }
    return path + "z";
}

// Arguments are the text, size, alignment and extra weight. The alignment becomes the share of
// each line left of x = 0.
Value textPath(const Call& call)
{
    const std::string align = call.text(2);
    if (align != "left" && align != "center" && align != "right")
        throw ValueError(fmt::format("'{}' is not left, center or right", align));
    const double anchor = align == "left" ? 0 : align == "center" ? 0.5 : 1;
    return letteringPath(call.text(0), {.size = call[1], .anchor = anchor, .weight = call[3]});
}

// Both bounds are inclusive. run is a plain pointer, which lambdas without captures convert to, so
// the table can be constexpr. In the table, clamp applies its upper bound last, so that one wins
// if the bounds are reversed: clamp(5, 10, 3) gives 3. min and max compare as numbers but return
// the winning Value itself. tr chooses among its three arguments by the variable L, which must
// therefore be 0, 1 or 2.
struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Value (*run)(const Call&);
};

// clang-format off
constexpr Function kFunctions[] = {
    {"sin",       1, 1,     [](const Call& c) -> Value { return std::sin(c[0] * kDegree); }},
    {"cos",       1, 1,     [](const Call& c) -> Value { return std::cos(c[0] * kDegree); }},
    {"tan",       1, 1,     [](const Call& c) -> Value { return std::tan(c[0] * kDegree); }},
    {"atan2",     2, 2,     [](const Call& c) -> Value { return std::atan2(c[0], c[1]) / kDegree; }},
    {"sqrt",      1, 1,     [](const Call& c) -> Value { return std::sqrt(c[0]); }},
    {"pow",       2, 2,     [](const Call& c) -> Value { return std::pow(c[0], c[1]); }},
    {"abs",       1, 1,     [](const Call& c) -> Value { return std::abs(c[0]); }},
    {"floor",     1, 1,     [](const Call& c) -> Value { return std::floor(c[0]); }},
    {"ceil",      1, 1,     [](const Call& c) -> Value { return std::ceil(c[0]); }},
    {"round",     1, 1,     [](const Call& c) -> Value { return std::round(c[0]); }},
    {"min",       2, kMany, [](const Call& c) { return std::ranges::min(c.arguments, {}, &Value::number); }},
    {"max",       2, kMany, [](const Call& c) { return std::ranges::max(c.arguments, {}, &Value::number); }},
    {"clamp",     3, 3,     [](const Call& c) -> Value { return std::min(std::max(c[0], c[1]), c[2]); }},
    {"lerp",      3, 3,     [](const Call& c) -> Value { return std::lerp(c[0], c[1], c[2]); }},
    {"rand",      1, kMany, scatter},
    {"mix",       3, 3,     [](const Call& c) -> Value { return mix(c.text(0), c.text(1), c[2]); }},
    {"shade",     2, 2,     shade},
    {"tint",      2, 2,     [](const Call& c) -> Value { return mix(c.text(0), "#fff", c[1]); }},
    {"alpha",     2, 2,     alpha},
    {"pick",      2, kMany, [](const Call& c) { return nth(c.arguments.subspan(1), c.arguments[0].whole()); }},
    {"item",      2, 2,     [](const Call& c) { return nth<std::string>(c.arguments[0].list(), c.arguments[1].whole()); }},
    {"count",     1, 1,     [](const Call& c) -> Value { return static_cast<double>(c.arguments[0].list().size()); }},
    {"pad",       2, 2,     [](const Call& c) -> Value { return fmt::format("{:0{}}", c.arguments[0].whole(), std::max(1, c.arguments[1].whole())); }},
    {"var",       1, 2,     [](const Call& c) { return c.variables(c.text(0) + (c.arguments.size() > 1 ? c.text(1) : "")); }},
    {"tr",        3, 3,     [](const Call& c) { return nth(c.arguments, c.variables("L").whole()); }},
    {"starPath",  3, 3,     starPath},
    {"textWidth", 2, 2,     [](const Call& c) -> Value { return letteringWidth(c.text(0), c[1]); }},
    {"textPath",  4, 4,     textPath},
};
// clang-format on

} // namespace

Value callFunction(std::string_view name, const std::vector<Value>& arguments, const Variables& variables)
{
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions))
        throw ValueError(fmt::format("unknown function '{}'", name));
    // This check must come before run, since the functions index their arguments freely.
    if (arguments.size() < function->fewest || arguments.size() > function->most)
        throw ValueError(fmt::format("{}() does not take {} values", name, arguments.size()));
    return function->run({arguments, variables});
}

} // namespace mirrowen::bake
