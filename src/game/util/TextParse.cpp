/*
 * Cuts joined texts into views without copying and turns number texts into integers. parseInt
 * narrows what parseInt64 returns, so both give 0 for text they reject.
 */
#include "game/util/TextParse.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace mirrowen {
namespace {

constexpr double kLargestExact = 0x1p53;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

std::vector<std::string_view> splitText(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::int64_t parseInt64(std::string_view text)
{
    text = trimmed(text);
    const char* const end = text.data() + text.size();
    double number = 0;
    // Parsing must reach the end, so "12x" gives 0. Empty text passes with number still 0.
    const bool whole = std::from_chars(text.data(), end, number).ptr == end;
    return whole && std::abs(number) <= kLargestExact ? static_cast<std::int64_t>(number) : 0;
}

int parseInt(std::string_view text)
{
    // 3000000000 fits 64 bits but not a 32-bit int, and gives 0 instead of wrapping.
    const auto number = parseInt64(text);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

} // namespace mirrowen
