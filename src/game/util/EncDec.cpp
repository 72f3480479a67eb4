/*
 * Shifts each letter and digit by the place in the alphabet of the key character whose turn it is,
 * and leaves all else as it is. Both directions share one loop and differ only in the step, so a
 * change to how the key advances affects numbers already stored.
 */
#include "game/util/EncDec.h"

#include <algorithm>

namespace mirrowen {
namespace {

constexpr std::string_view kAlphabet = MIRROWEN_SCRAMBLE_ALPHABET;
constexpr std::string_view kKey = MIRROWEN_SCRAMBLE_KEY;

constexpr std::string_view kSymbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Both checks guarantee that the lookups of key characters below succeed.
static_assert(std::ranges::is_permutation(kAlphabet, kSymbols), "the alphabet holds each digit and Latin letter once");
static_assert(kKey.size() == 27 && kKey.find_first_not_of(kSymbols) == std::string_view::npos,
              "the key is 27 digits or Latin letters");

enum class Direction { Forward, Back };

// The key advances by 16-bit text units: one for each UTF-8 character, and two for those of four bytes.
std::size_t unitsStartedBy(unsigned char byte)
{
    if ((byte & 0xC0) == 0x80)
        return 0;
    return byte >= 0xF0 ? 2 : 1;
}

std::string shifted(std::string_view text, Direction direction)
{
    std::string result(text);
    std::size_t unit = 0;
    for (char& character : result) {
        if (const auto position = kAlphabet.find(character); position != std::string_view::npos) {
            const auto shift = kAlphabet.find(kKey[unit % kKey.size()]);
            // Going back is a step forward by the rest of the circle, which avoids a negative
            // index: with a shift of 5, place 3 becomes 60, and 60 + 57 leads back to 3.
            const auto step = direction == Direction::Forward ? shift : kAlphabet.size() - shift;
            character = kAlphabet[(position + step) % kAlphabet.size()];
        }
        unit += unitsStartedBy(character);
    }
    return result;
}

} // namespace

std::string EncDec::encrypt0(std::string_view text)
{
    return shifted(text, Direction::Forward);
}

std::string EncDec::decrypt0(std::string_view text)
{
    return shifted(text, Direction::Back);
}

} // namespace mirrowen
