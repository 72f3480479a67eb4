#include "platform/SystemMessage.h"

#include <SDL_messagebox.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace mirrowen {

namespace {

constexpr int kBoxColumns = 64; // about 500 pixels of the desktop's usual font

// One character of UTF-8: its length in bytes, how many columns it takes, whether it is Japanese (which breaks between
// any two of its characters), and whether a line may break before it when the character before it is Japanese.
struct Glyph {
    std::size_t bytes;
    int columns;
    bool japanese;
    bool breaksBefore; // Japanese, but not a mark that a line never begins with
};

// A Japanese line never begins with a comma, a full stop, a middle dot, a closing bracket or mark, an iteration mark,
// the long vowel mark or a small kana: the character before it goes along to the next line.
constexpr std::u32string_view kNeverFirst = U"、。，．・：；！？」』）〉》】〕〗〙］｝｠ゝゞヽヾ々ー゛゜"
                                            U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";

// The code point of a character of three bytes, which all the marks above are.
char32_t threeByteCodePoint(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[at + i])); };
    return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
}

Glyph glyphAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t bytes = std::min<std::size_t>(lead < 0x80   ? 1
                                                    : lead < 0xe0 ? 2
                                                    : lead < 0xf0 ? 3
                                                                  : 4,
                                                    text.size() - at);
    // From U+1100 on, the scripts of the game's messages are drawn twice as wide as Latin letters. Japanese breaks
    // between any two of its characters (U+3000 to U+9FFF, and the full-width forms from U+FF00); Korean only at
    // blanks, as Latin does.
    const bool wide = lead >= 0xe1;
    const bool japanese = (lead >= 0xe3 && lead <= 0xe9) || lead == 0xef;
    const bool neverFirst =
        japanese && bytes == 3 && kNeverFirst.find(threeByteCodePoint(text, at)) != std::u32string_view::npos;
    return {bytes, wide ? 2 : 1, japanese, japanese && !neverFirst};
}

// Wraps one line without breaks of its own.
void wrapLine(std::string_view line, int columns, std::string& out)
{
    std::size_t start = 0; // of the line being laid
    while (start < line.size()) {
        std::size_t at = start, breakAt = std::string_view::npos, resumeAt = 0;
        int used = 0;
        bool lastJapanese = false;
        while (at < line.size()) {
            const Glyph glyph = glyphAt(line, at);
            // A line holds at least one character, however narrow the box: else it would never end.
            if (used + glyph.columns > columns && at > start)
                break;
            if (line[at] == ' ')
                breakAt = at, resumeAt = at + 1;
            else if (glyph.breaksBefore && lastJapanese && at > start)
                breakAt = at, resumeAt = at;
            used += glyph.columns;
            at += glyph.bytes;
            if (line[at - glyph.bytes] == '/' && at < line.size())
                breakAt = at, resumeAt = at;
            lastJapanese = glyph.japanese;
        }
        if (at >= line.size()) {
            out.append(line.substr(start));
            return;
        }
        // The character that did not fit may itself be a place to break.
        if (line[at] == ' ')
            breakAt = at, resumeAt = at + 1;
        else if (glyphAt(line, at).breaksBefore && lastJapanese)
            breakAt = resumeAt = at;
        if (breakAt == std::string_view::npos || breakAt <= start)
            breakAt = resumeAt = at; // nowhere to break: the line is cut where it is full
        out.append(line.substr(start, breakAt - start));
        out.push_back('\n');
        start = resumeAt;
    }
}

bool hasDesktop()
{
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

} // namespace

bool showSystemMessage(std::string_view title, std::string_view text)
{
    // SDL may be asked before it is started. Without a desktop it would still try, and print its failures.
    return hasDesktop() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                                    wrapForBox(text, kBoxColumns).c_str(), nullptr) == 0;
}

std::string wrapForBox(std::string_view text, int columns)
{
    std::string out;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        wrapLine(text.substr(start, end - start), columns, out);
        if (end == text.size())
            break;
        out.push_back('\n');
        start = end + 1;
    }
    return out;
}

} // namespace mirrowen
