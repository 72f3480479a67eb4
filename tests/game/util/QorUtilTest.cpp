/*
 * Checks three separate helpers: sorting a text by its letters, shuffling a string with scripted
 * random numbers, and copying a part of the stage into a bitmap.
 */
#include "game/util/QorUtil.h"

#include "engine/display/Quad.h"
#include "support/EngineFixture.h"

namespace mirrowen::test {
namespace {

TEST(QorUtil, TheFirstOddCharacterDecidesOnTheLetters)
{
    using enum QorUtil::Letters;
    // In "a-가" the hyphen comes before the Hangul and settles it. The last text is a three-byte
    // UTF-8 character cut after two.
    const std::pair<std::string_view, QorUtil::Letters> cases[] = {
        {"abc123", Alphanumeric}, {"", Alphanumeric}, {"ab가", Hangul}, {"힣-", Hangul},     {"ㅋ", Hangul},
        {"a-가", Other},          {"a b", Other},     {"ねこ", Other},  {"\xea\xb1", Other},
    };
    for (const auto& [text, letters] : cases)
        EXPECT_EQ(QorUtil::h_check(text), letters) << text;
}

TEST(QorUtil, ShufflesByAsManySwapsAsTheListIsLong)
{
    FakeDevice fake;
    // Two draws make a swap, each times 3 and rounded down: 0 with 2 gives "cba", 1 with 1 changes
    // nothing, 1 with 0 gives "bca".
    fake.random.script({0, 0.9, 0.5, 0.5, 0.4, 0});
    std::string list = "abc";
    QorUtil::shuffle(list);
    EXPECT_EQ(list, "bca");
    EXPECT_EQ(fake.random.drawCount(), 6);
}

TEST_F(EngineFixture, AStageCaptureIsOpaque)
{
    stage.place<Quad>({470, 0}, 10, 10, 0xff0000, 0.5);
    const Bitmap picture = QorUtil::StageCapture({470, 0, 20, 20});
    EXPECT_TRUE(hasColor(picture.at(5, 5), 0x800000));
    EXPECT_EQ(picture.at(5, 15), (Bitmap::Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(hasColor(picture.at(15, 5), kWhite));
}

} // namespace
} // namespace mirrowen::test
