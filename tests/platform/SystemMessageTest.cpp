// The desktop's box lays each paragraph on one line, so its text is wrapped first.
#include "platform/SystemMessage.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

TEST(SystemMessage, WrapsEachParagraphAtBlanksSlashesAndBetweenJapaneseCharacters)
{
    struct Case {
        std::string_view text;
        int columns;
        std::string_view wrapped;
    };
    const Case cases[]{
        {"short enough", 20, "short enough"},
        {"the game cannot start without it", 12, "the game\ncannot start\nwithout it"},
        {"first paragraph\n\nsecond one", 10, "first\nparagraph\n\nsecond one"},
        {"/home/player/.local/share/mirrowen/userdata", 20, "/home/player/.local/\nshare/mirrowen/\nuserdata"},
        {"abcdefghijklmnop", 6, "abcdef\nghijkl\nmnop"},
        // Korean breaks only at blanks, and counts two columns a syllable.
        {"저장 파일이라기에는 너무 큽니다", 14, "저장\n파일이라기에는\n너무 큽니다"},
        // Japanese breaks anywhere between its own characters.
        {"保存ファイルとしては大きすぎます", 10, "保存ファイ\nルとしては\n大きすぎま\nす"},
        // But never before a full stop, a comma or a small kana: the character before it goes along.
        {"起動できます。それまでは", 12, "起動できま\nす。それまで\nは"},
        {"戻せば、また起動", 6, "戻せ\nば、ま\nた起動"},
        {"ファイルの代わりにフォルダ", 20, "ファイルの代わりに\nフォルダ"},
        // Nor before a mark that fits but is followed by another that does not.
        {"起動します。」", 12, "起動しま\nす。」"},
        // Narrower than a character: each has a line of its own, and a blank between them is the break.
        {"저장 파일", 1, "저\n장\n파\n일"},
        {"ab /c", 0, "a\nb\n/\nc"},
        {"保存", -3, "保\n存"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapForBox(c.text, c.columns), c.wrapped) << c.text;
}

} // namespace
} // namespace mirrowen::test
