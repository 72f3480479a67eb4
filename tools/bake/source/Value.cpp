/*
 * Holds a number or a text and converts on each request, without caching. The numeric readings,
 * the truth test and equality all go through asNumber, so the text " 12 " counts as 12 there.
 * Failures surface as ValueError, which carries no file or line.
 */
#include "bake/source/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mirrowen::bake {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kWrittenPrecision = 10000;

} // namespace

Value::Value(double number) : value_(number)
{
    if (!std::isfinite(number))
        throw ValueError("the result is not a finite number");
}

Value::Value(std::string text) : value_(std::move(text)) {}

std::optional<double> Value::asNumber() const
{
    if (const auto* number = std::get_if<double>(&value_))
        return *number;
    const auto digits = trimmed(std::get<std::string>(value_));
    double number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole text must be used up, so "12px" is no number; from_chars also accepts "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || end != digits.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double Value::number() const
{
    if (const auto number = asNumber())
        return *number;
    throw ValueError(fmt::format("'{}' is not a number", text()));
}

int Value::whole() const
{
    constexpr double kLargest = 1e9;
    // Clamping comes before the cast, because converting a double outside int's range is
    // undefined. Floor rounds downwards: -0.5 gives -1.
    return static_cast<int>(std::floor(std::clamp(number(), -kLargest, kLargest)));
}

std::string Value::text() const
{
    // Rounds to four decimals, so 0.1 + 0.2 is written as 0.3.
    if (const auto* number = std::get_if<double>(&value_))
        return fmt::format("{}", std::round(*number * kWrittenPrecision) / kWrittenPrecision + 0.0); // never "-0"
    return std::get<std::string>(value_);
}

bool Value::isTrue() const
{
    if (const auto number = asNumber())
        return *number != 0;
    // A held number has returned above, so this get cannot throw.
    const auto& word = std::get<std::string>(value_);
    return !word.empty() && word != "no" && word != "none";
}

std::vector<std::string> Value::list() const
{
    std::string all = text();
    // With a bar present, blanks stay inside items: "a b|c" gives "a b" and "c", and "a||b" keeps
    // its empty middle item.
    if (all.find('|') != std::string::npos)
        return split(all, '|');
    auto items = split(all, ' ');
    std::erase(items, "");
    return items;
}

bool Value::operator==(const Value& other) const
{
    const auto mine = asNumber();
    const auto theirs = other.asNumber();
    // Text is compared only if either side is not numeric, so "1.0" equals 1.
    return mine && theirs ? *mine == *theirs : text() == other.text();
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // The result points into the caller's characters and must not outlive them.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // The <= yields the empty piece after a final separator: "a|" gives "a" and "", and an empty
    // text gives one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

} // namespace mirrowen::bake
