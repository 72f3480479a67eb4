/*
 * Draws text fields into bitmaps and checks them by their pixels. Most tests either measure the
 * rectangle of inked pixels, in whole or in one colour, or require two drawings to be identical,
 * which shows that two texts or layouts come out the same without storing reference pictures.
 * Sizes, overflow and texture memory are asked of the engine directly.
 */
#include "engine/text/TextField.h"

#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace mirrowen {
namespace {

using Fit = TextStyle::Fit;

// The rectangle round the solid pixels, or round those of one colour.
Rect inkOf(const Bitmap& picture, std::optional<Color> color = {})
{
    // Starts without a value rather than as an empty rectangle at (0, 0), which would stretch the
    // result to the corner. A picture without ink gives the empty one in the end.
    std::optional<Rect> ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only pixels more than half opaque count, so faint antialiased edges do not widen the
            // result.
            if (picture.at(x, y).a > 128 && (!color || test::hasColor(picture.at(x, y), *color, 40))) {
                const Rect pixel{static_cast<double>(x), static_cast<double>(y), 1, 1};
                ink = ink.value_or(pixel).united(pixel);
            }
        }
    }
    return ink.value_or(Rect{});
}

// Equal encodings mean the same size and the same pixels, without any tolerance.
bool same(const Bitmap& one, const Bitmap& other)
{
    return one.encodePng() == other.encodePng();
}

class TextFieldTest : public test::EngineFixture {
protected:
    static constexpr Rect kBox{0, 0, 200, 80};

    Bitmap draw(const TextField& field) { return engine.capture(field, kBox, 1); }
    Bitmap draw(std::string_view text, const TextStyle& style) { return draw({kBox.width, kBox.height, text, style}); }
};

TEST_F(TextFieldTest, ThreeLanguagesHaveTheirGlyphsAndSitInTheMiddle)
{
    for (const auto font : {TextStyle::Font::Verdana, TextStyle::Font::Default}) {
        const TextStyle style{.size = 40, .bold = true, .font = font};
        // A character without a glyph is drawn as a question mark, so a letter that looks like
        // this one is missing from the font.
        const Bitmap missing = draw("?", style);
        EXPECT_TRUE(same(draw("\U000E0FFF\U0010FFFD", style), draw("??", style)));
        for (const char* letter : {"H", "뷁", "ホ", "ぬ", "獅"}) {
            const Bitmap picture = draw(letter, style);
            EXPECT_FALSE(same(picture, missing)) << letter;
            EXPECT_GT(inkOf(picture).height, 25) << letter;
            // The box's centre is (100, 40), and the ink has to lie round it within 2.5 units.
            EXPECT_LE((inkOf(picture).centre() - kBox.centre()).length(), 2.5) << letter;
        }
    }
}

TEST_F(TextFieldTest, AlignsEachLineOnBothAxes)
{
    const Rect topLeft = inkOf(draw("HHH\nH", {.size = 20, .align = Anchor::TopLeft}));
    EXPECT_LT(topLeft.x, 4);
    EXPECT_LT(topLeft.y, 6);

    // The second line is red so that its ink can be measured apart from the black line above it.
    const Bitmap picture =
        draw("HHH\n<font color='#ff0000'>H</font>", {.size = 20, .align = Anchor::BottomRight, .markup = true});
    EXPECT_GT(inkOf(picture, 0xff0000).x, kBox.width - 16);
    EXPECT_GT(inkOf(picture, 0xff0000).bottom(), kBox.height - 6);
    EXPECT_LT(inkOf(picture, kBlack).bottom(), inkOf(picture, 0xff0000).y);
}

TEST_F(TextFieldTest, WrapsKoreanAtSpacesAndJapaneseAnywhereButBeforeAStop)
{
    // The height is given as 0 and follows from the wrapped lines: two of them come to about 47.
    const TextStyle style{.size = 20, .fit = Fit::AutoHeight};
    // Six Korean or Japanese characters of size 20 fit into the width of 121. Korean breaks at a
    // space if there is one and inside the word if not. In the last row the stop would be alone on
    // the second line, so the character before it moves down too.
    const std::pair<const char*, const char*> cases[] = {
        {"happy little town", "happy little\ntown"},
        {"우리 마을동물원", "우리\n마을동물원"},
        {"가나다라마바사아", "가나다라마바\n사아"},
        {"動物の村です。", "動物の村で\nす。"},
    };
    for (const auto& [text, lines] : cases) {
        const TextField wrapped(121, 0, text, style);
        EXPECT_TRUE(same(draw(wrapped), draw({121, 0, lines, style}))) << text;
        EXPECT_NEAR(wrapped.height(), 47, 1) << text;
    }
}

TEST_F(TextFieldTest, JapaneseKeepsLatinLettersNarrowAndWritesARangeWithTheWaveDash)
{
    const TextStyle japanese{.size = 20, .fit = Fit::None, .font = TextStyle::Font::Default};
    EXPECT_TRUE(same(draw("C~B等級", japanese), draw("C\u301cB等級", japanese)));

    const auto width = [](std::string_view text, const TextStyle& style) {
        return TextField(kBox.width, kBox.height, text, style).textBounds().width;
    };
    const TextStyle latin{.size = 20, .fit = Fit::None};
    // Measured in three parts, because the Latin middle has to be as wide as in the plain style
    // and not as wide as Japanese characters.
    EXPECT_NEAR(width("ひなLv.5,寿司", japanese),
                width("ひな", japanese) + width("Lv.5,", latin) + width("寿司", japanese), 1.5);
}

TEST_F(TextFieldTest, ShrinksNoMoreThanItMustAndRatherThanSplitAWord)
{
    // One word too wide for 100 units: it shrinks until it just fits, and a height under 22 shows
    // that it stayed on one line.
    TextField field(100, 60, "Pomeranians", {.size = 20});
    EXPECT_LT(field.shownSize(), 20);
    EXPECT_NEAR(field.textBounds().width, 99, 1);
    EXPECT_LT(field.textBounds().height, 22);

    field.setText("If you initialize, all progress such as gold, food, animals and items will be deleted.");
    EXPECT_FALSE(field.overflows());
    const Rect ink = inkOf(draw(field));
    EXPECT_LE(ink.right(), 100);
    // The ink reaches nearly to the bottom at 60, so the text was not made smaller than the box
    // demands.
    EXPECT_NEAR(ink.bottom(), 55, 5);

    EXPECT_TRUE(TextField(100, 60, field.text(), {.size = 20, .fit = Fit::None}).overflows());
    field.setText("OK");
    // Short text gets the full size back, so shrinking starts from the style's size and not from
    // the last one shown.
    EXPECT_EQ(field.shownSize(), 20);
}

TEST_F(TextFieldTest, APlayersTextIsNeverMarkupAndNoTextDoesHarm)
{
    const char* nickname = "<font color='#ff0000'>A";
    // Markup is off unless the style asks for it, so the tag is shown letter by letter and colours
    // nothing.
    EXPECT_EQ(TextField(9, 9, nickname, {}).shownText(), nickname);
    EXPECT_TRUE(inkOf(draw(nickname, {}), 0xff0000).empty());

    EXPECT_TRUE(same(draw("a\xff\xc3", {}), draw("a", {})));
    EXPECT_TRUE(inkOf(draw(" \n", {})).empty());
    EXPECT_TRUE(inkOf(draw({0, 0, "no room", {}})).empty());
    // 3000 letters are far wider than the box, and the part inside it must still be drawn.
    EXPECT_FALSE(inkOf(draw(std::string(3000, 'W'), {.fit = Fit::None})).empty());
}

TEST_F(TextFieldTest, OutlineAndShadowLieOutsideTheLettersAndAreNotCutOff)
{
    const Rect plain = inkOf(draw("H", {.size = 40}));
    // An outline of 16 adds 32 to the height, 16 on either side, and leaves the black letter as
    // wide as before.
    const Bitmap outlined = draw("H", {.size = 40, .outline = {{0xff0000, 16}}});
    EXPECT_NEAR(inkOf(outlined, kBlack).width, plain.width, 2);
    EXPECT_NEAR(inkOf(outlined).height, plain.height + 32, 1);
    // 14 units out on both axes is about 19.8 from the letter's corner, beyond 16, so a round
    // outline leaves this pixel clear where a square one would fill it.
    const Rect corner = plain.grown(14);
    EXPECT_EQ(outlined.at(static_cast<int>(corner.x), static_cast<int>(corner.y)).a, 0) << "corners are round";

    EXPECT_EQ(inkOf(draw("H", {.size = 40, .shadow = {{0x0000ff, 0, {50, 0}}}}), 0x0000ff).x, plain.x + 50);
    EXPECT_NEAR(inkOf(draw("H", {.size = 40, .shadow = {{0x0000ff, 6, {}, 10}}})).height, plain.height + 7, 2);
}

TEST_F(TextFieldTest, IsRasterisedOnlyWhenDrawnAndStaysCrispBetweenPixels)
{
    Node& holder = stage.add();
    auto& field = holder.add<TextField>(kBox.width, kBox.height, "Gold 골드", TextStyle{});
    // Measuring needs the layout but no texture, so the total is still zero.
    field.textBounds();
    EXPECT_EQ(Texture::totalBytes(), 0u);

    const Bitmap onPixels = engine.capture(holder, kBox, 1);
    const std::size_t bytes = Texture::totalBytes();
    // None of these calls may cause a new texture: text and colour are the same as before, and the
    // move rounds to no whole pixel.
    field.setText("Gold 골드");
    field.setColor(kBlack);
    field.setPosition(0.4, -0.3);
    EXPECT_EQ(Texture::totalBytes(), bytes);
    EXPECT_TRUE(same(engine.capture(holder, kBox, 1), onPixels));

    engine.capture(holder, kBox, 2);
    // Twice the scale needs four times the pixels.
    EXPECT_GT(Texture::totalBytes(), 3 * bytes);
}

} // namespace
} // namespace mirrowen
