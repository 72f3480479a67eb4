/*
 * Turns UTF-8 into code points and back, with GLib judging what is valid. Decoding also cleans the
 * text, so encoding its result need not give the same bytes.
 */
#include "engine/text/Utf8.h"

#include <glib.h>

namespace mirrowen {

std::u32string decodeText(std::string_view utf8)
{
    std::u32string characters;
    while (!utf8.empty()) {
        // Dropping just the "\r" leaves the "\n" to be read below, so the pair counts as one line
        // end.
        if (utf8.starts_with("\r\n"))
            utf8.remove_prefix(1);
        const gunichar character = g_utf8_get_char_validated(utf8.data(), static_cast<gssize>(utf8.size()));
        // GLib reports a broken or cut-off sequence as a value that is no valid character.
        // Skipping a single byte lets reading resume at the next intact one.
        if (!g_unichar_validate(character)) {
            utf8.remove_prefix(1);
            continue;
        }
        utf8.remove_prefix(g_unichar_to_utf8(character, nullptr));

        if (character == '\n' || character == '\r' || character == U'\u2028' || character == U'\u2029')
            characters += '\n';
        else if (character == '\t')
            characters += ' ';
        else if (!g_unichar_iscntrl(character))
            characters += static_cast<char32_t>(character);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string utf8;
    for (const char32_t character : characters) {
        // Six bytes is the most that GLib writes for one character. It adds no terminator, so the
        // returned length is needed.
        char bytes[6];
        utf8.append(bytes, g_unichar_to_utf8(character, bytes));
    }
    return utf8;
}

} // namespace mirrowen
