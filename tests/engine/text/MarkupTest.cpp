/*
 * Checks how markup is split into coloured runs. Each case is parsed, written back as one readable
 * string and compared, so a wrong colour, run border or character shows up in the same way.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace mirrowen {
namespace {

// Coloured runs read "[ff0000 text]".
std::string describe(std::string_view markup)
{
    std::string description;
    for (const TextRun& run : parseMarkup(markup)) {
        const std::string text = encodeUtf8(run.characters);
        description += run.color ? fmt::format("[{:06x} {}]", *run.color, text) : text;
    }
    return description;
}

TEST(Markup, ReadsFontColoursAndNothingElse)
{
    using namespace std::string_view_literals;
    // Unreadable colours leave the text plain, an inner tag without a colour keeps the outer one,
    // and surplus closing tags are ignored. The last row needs its sv suffix, since a plain C
    // string would end at the NUL. It also holds broken UTF-8, which is dropped.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<font color='#ff9900'>골드</font>b", "a[ff9900 골드]b"},
        {"<FONT size=3 color = \"#00CCFF\" > 1 </ font >2", "[00ccff  1 ]2"},
        {"<font color='#110000'>a<font color='#002200'>b</font><font>c</font></font>d",
         "[110000 a][002200 b][110000 c]d"},
        {"</font></font>a<font color='#000011'>b", "a[000011 b]"},
        {"<font color='#12'>a</font><font color='red'>b</font>", "ab"},
        {"<b>a</b><img src='http://host/x.png'/>b", "ab"},
        {"Lv. 1 -> 2 <3 <> 1 < 2 > 0 <font", "Lv. 1 -> 2 <3 <> 1 < 2 > 0 <font"},
        {"<<font color='#000011'>a</font>>", "<[000011 a]>"},
        {"a\r\nb\tc\x01\0d\xff\xed\xa0\x80\xec\xa7"sv, "a\nb cd"},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(describe(markup), expected) << markup;
}

} // namespace
} // namespace mirrowen
