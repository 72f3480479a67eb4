/*
 * Turns markup into runs of decoded text, joining neighbours of the same colour. parseMarkup()
 * eats the text from the front: a tag that readTag() accepts only changes a stack of colours, and
 * anything else is text up to the next "<".
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <cctype>
#include <charconv>

namespace mirrowen {

namespace {

constexpr auto npos = std::string_view::npos;

struct Tag {
    std::size_t length; // in the markup
    std::string name;   // in lower case, with the "/" of a closing tag
    std::string attributes;
};

// The tag that the markup starts with, if it does.
std::optional<Tag> readTag(std::string_view markup)
{
    // Meeting another "<" first means this one is text: in "1 < 2 <b>", "< 2 " is kept and "<b>"
    // is a tag.
    const std::size_t end = markup.starts_with('<') ? markup.find_first_of("<>", 1) : npos;
    if (end == npos || markup[end] != '>')
        return std::nullopt;

    Tag tag{end + 1};
    bool inName = true;
    for (const unsigned char c : markup.substr(1, end - 1)) {
        const bool started = !tag.name.empty() && tag.name != "/";
        // The name must begin with a letter, after an optional "/", so "<3>" stays text.
        if (inName && (std::isalpha(c) || (c == '/' && tag.name.empty())))
            tag.name += static_cast<char>(std::tolower(c));
        else if (!started && !std::isspace(c))
            return std::nullopt;
        else if (started)
            inName = false;
        // Without spaces and quotes, color = "#FF8800" becomes color=#ff8800, the one form that
        // colorOf() looks for.
        if (!inName && !std::isspace(c) && c != '\'' && c != '"')
            tag.attributes += static_cast<char>(std::tolower(c));
    }
    return tag.name.empty() ? std::nullopt : std::optional(tag);
}

std::optional<Color> colorOf(const Tag& tag)
{
    constexpr std::string_view kKey = "color=#";
    constexpr std::size_t kDigits = 6;
    const std::size_t key = tag.attributes.find(kKey);
    if (key == npos)
        return std::nullopt;

    const auto digits = std::string_view(tag.attributes).substr(key + kKey.size(), kDigits);
    Color color = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), color, 16).ptr;
    // Fewer than six hexadecimal digits count as no colour.
    return end - digits.data() == kDigits ? std::optional(color) : std::nullopt;
}

} // namespace

std::vector<TextRun> parseMarkup(std::string_view markup)
{
    std::vector<TextRun> runs;
    std::vector<std::optional<Color>> colors(1); // the field's, then one for each open <font>
    while (!markup.empty()) {
        if (const auto tag = readTag(markup)) {
            // A <font> without a usable colour repeats the one around it, so that its closing tag
            // has an entry to pop. A stray </font> leaves the field's entry alone.
            if (tag->name == "font")
                colors.push_back(colorOf(*tag) ? colorOf(*tag) : colors.back());
            else if (tag->name == "/font" && colors.size() > 1)
                colors.pop_back();
            markup.remove_prefix(tag->length);
            continue;
        }
        // Searching from 1 takes a "<" that began no tag along as text, so each pass shortens the
        // markup.
        const auto text = markup.substr(0, markup.find('<', 1));
        if (runs.empty() || runs.back().color != colors.back())
            runs.push_back({{}, colors.back()});
        runs.back().characters += decodeText(text);
        markup.remove_prefix(text.size());
    }
    return runs;
}

} // namespace mirrowen
