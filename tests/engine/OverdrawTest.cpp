/*
 * Checks that an engine told to save overdraw paints the same screen as one that draws everything,
 * while issuing fewer draw calls. The tests fill the stage with many kinds of pictures, lay an
 * opaque panel or a black veil over them, and go through screen(), which sets the mode and
 * captures in it. largestDifference() then compares the two captures with a small allowance for
 * rounding. Draw calls are counted right after a capture, because the mode set by screen() stays
 * on the engine. Panels come from atlas files written to a temporary folder, since the opaque
 * rectangle is declared there.
 */
#include "engine/display/Image.h"
#include "engine/display/Polygon.h"
#include "engine/display/Quad.h"
#include "engine/render/Atlas.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WrittenAtlas.h"

namespace mirrowen::test {
namespace {

constexpr Color kRed = 0xff0000;

// Texels of two colours in turn, so that any slip in sampling shows.
Bitmap checker(int width, int height, std::uint8_t alpha = 255)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.at(x, y) = (x + y) % 2 ? Bitmap::Pixel{230, 120, 30, alpha} : Bitmap::Pixel{40, 90, 200, alpha};
    return bitmap;
}

// The largest difference of one channel between two pictures of one size.
int largestDifference(const Bitmap& one, const Bitmap& other)
{
    // Alpha is left out of the comparison. The loop follows the size of the first picture, so the
    // second must be at least as large. Channels are bytes promoted to int before the subtraction,
    // so a negative difference survives until std::abs.
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Bitmap::Pixel a = one.at(x, y);
            const Bitmap::Pixel b = other.at(x, y);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return largest;
}

// A panel of width x height texels at (8, 8) of its page, with a translucent border of 6 round its opaque inside.
Bitmap panelPage(int width, int height)
{
    // The 16 extra texels leave a margin of 8 on each side, which is why the atlas entries below
    // start at x="8" y="8".
    Bitmap page(width + 16, height + 16);
    const Bitmap inside = checker(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance to the nearest edge, 0 on the outermost ring. Alpha then climbs 40, 70,
            // 100, 130, 160, 190 over rings 0 to 5 and is 255 from ring 6 on. The opaque part is
            // thus 12 texels smaller than the panel each way: 48 gives the opaqueWidth of 36
            // declared in the atlas, and 192 gives 180.
            const int border = std::min({x, y, width - 1 - x, height - 1 - y});
            Bitmap::Pixel pixel = inside.at(x, y);
            pixel.a = border < 6 ? static_cast<std::uint8_t>(40 + 30 * border) : 255;
            page.at(8 + x, 8 + y) = pixel;
        }
    }
    return page;
}

// Beyond the screen on every side, as a popup's is.
Quad& blackVeil(Node& parent, double opacity)
{
    // Reaches from -100 to 580 across and from -100 to 900 down, so it overlaps the 480 x 800
    // screen by 100 units on each side.
    return parent.place<Quad>({-100, -100}, 680, 1000, kBlack, opacity);
}

class Overdraw : public EngineFixture {
protected:
    // Pictures of all kinds over the whole screen: plain, polygons, turned, translucent, filtered, and added light.
    void fillWithPictures(Node& parent, bool withAddedLight = true)
    {
        parent.place<Quad>({30, 80}, 400, 300, 0x30a040, 0.4);
        parent.place<Polygon>({90, 200}, 70, 6, 0x8040c0);
        const Frame squares = Frame::of(checker(12, 12), 0.2);
        // The remainders mix the properties so that they also occur together. Row 0, column 0 is
        // turned, translucent, additive and filtered at once; row 1, column 3 is translucent (3 %
        // 3) and additive (7 % 7) but neither turned nor filtered.
        for (int row = 0; row < 15; ++row) {
            for (int column = 0; column < 9; ++column) {
                Image& image = parent.place<Image>({column * 53.5 - 10, row * 53.25 - 10}, squares);
                image.setRotation((row + column) % 5 == 0 ? 0.3 : 0);
                image.setAlpha((row * column) % 3 == 0 ? 0.8 : 1);
                // The veil test switches this off, because added light beneath a veil changes how
                // many calls can be saved, and it has a case of its own for that.
                if (withAddedLight && (row + 2 * column) % 7 == 0)
                    image.setBlend(Blend::Add);
                if ((2 * row + column) % 6 == 0)
                    image.setSaturation(-0.7);
            }
        }
        // Small ones at odd places, whose edges and diagonals pass close by the centres of pixels.
        const Frame dots = Frame::of(checker(3, 2), 0.37);
        // Rows of 37. The division is done in integers before the multiplication, so i = 40 gives
        // column 3 of row 1, at (36.21, 16.93). The steps of 13.07 and 19.93 shift each picture a
        // little against the pixel grid.
        for (int i = 0; i < 1500; ++i)
            parent.place<Image>({i % 37 * 13.07 - 3, i / 37 * 19.93 - 3}, dots);
    }

    Bitmap screen(bool savingOverdraw)
    {
        engine.saveOverdraw(savingOverdraw);
        return engine.captureScreen();
    }
};

TEST_F(Overdraw, WhatAnOpaquePictureCoversIsLeftOutAndTheScreenStaysTheSame)
{
    // A panel of 48 texels, stretched to 330 units at a fractional place.
    const TempFolder folder;
    // At a density of 0.16 texels a unit, the 48 texels span 300 units. The opaque rectangle is
    // given in texels, counted from the corner of the panel and not of the page.
    const Atlas atlas(writeAtlas(folder / "Panel.xml", panelPage(48, 48), R"(
        <Frame name="panel0000" x="8" y="8" width="48" height="48" density="0.16" frameWidth="300" frameHeight="300"
               opaqueX="6" opaqueY="6" opaqueWidth="36" opaqueHeight="36"/>)"));

    fillWithPictures(stage);
    // These share a frame with the picture placed after the red square, so the square splits one
    // batch in two. Leaving it out removes its own call and joins its neighbours, which is why at
    // least 2 calls are expected to go.
    const Frame squares = Frame::of(checker(4, 4), 0.1);
    stage.place<Image>({100, 150}, squares);
    stage.place<Quad>({150, 200}, 50, 50, kRed); // wholly under the panel, between two of a texture
    stage.place<Image>({300, 150}, squares);
    Node& clipped = stage.add();
    // The panel reaches down to 430.6, but its opaque part ends at about 389.4 (100.6 + 1.1 *
    // (37.5 + 225)). A clip at 390 therefore cuts only the translucent border, and the red square
    // stays wholly covered.
    clipped.setClipRect(Rect{0, 0, 480, 390});
    Image& panel = clipped.place<Image>({50.3, 100.6}, atlas.frame("panel0000"));
    panel.setScale(1.1);
    stage.place<Image>({200, 300}, squares).setAlpha(0.5); // over it

    // Captured in a statement of its own, so that the count below is surely taken with saving
    // switched off and before the next capture switches it on.
    const Bitmap everything = screen(false);
    const std::size_t everyCall = engine.countDrawCalls();
    EXPECT_LE(largestDifference(screen(true), everything), 1);
    EXPECT_LE(engine.countDrawCalls(), everyCall - 2) << "the red square was not left out";

    panel.setRotation(0.1); // no longer upright: drawn over everything
    EXPECT_LE(largestDifference(screen(true), screen(false)), 1);
    panel.setRotation(0);
    // Even at 0.99 something shines through, so the panel may hide nothing and the red square must
    // be drawn again.
    panel.setAlpha(0.99);
    EXPECT_LE(largestDifference(screen(true), screen(false)), 1);
    EXPECT_EQ(engine.countDrawCalls(), everyCall);
}

TEST_F(Overdraw, AnOpaquePictureSqueezedAmongShrunkOnesHidesOnlyWhatItCovers)
{
    // Squeezed along one axis, the panel is not shrunk by its area; but a small picture of its page drawn after it
    // makes their batch mipmapped, and the first mipmap mixes the translucent border into the opaque edge.
    const TempFolder folder;
    const Atlas atlas(writeAtlas(folder / "Panel.xml", panelPage(192, 48), R"(
        <Frame name="panel0000" x="8" y="8" width="192" height="48" density="1" frameWidth="192" frameHeight="48"
               opaqueX="6" opaqueY="6" opaqueWidth="180" opaqueHeight="36"/>)"));
    stage.place<Quad>({0, 0}, 480, 800, kRed);
    Image& panel = stage.place<Image>({20.3, 50.6}, atlas.frame("panel0000"));
    // The area grows by 0.375 * 12 = 4.5 although the width shrinks from 192 to 72 units. A test
    // of the area alone would call the panel magnified.
    panel.setScaleX(0.375);
    panel.setScaleY(12);
    // Only 9.6 units wide, so this one is truly shrunk. If the area taken as hidden reached into
    // the mixed edge, the red ground would be missing behind half-clear texels.
    stage.place<Image>({300, 700}, atlas.frame("panel0000")).setScale(0.05);
    EXPECT_LE(largestDifference(screen(true), screen(false)), 1);
}

TEST_F(Overdraw, AnOpaquePictureHidesAlikeHoweverItIsPlacedAndPainted)
{
    const TempFolder folder;
    const Atlas atlas(writeAtlas(folder / "Panel.xml", panelPage(48, 48), R"(
        <Frame name="panel0000" x="8" y="8" width="48" height="48" density="0.16" frameWidth="300" frameHeight="300"
               pivotX="150" pivotY="150" opaqueX="6" opaqueY="6" opaqueWidth="36" opaqueHeight="36"/>)"));
    // A plain function pointer is enough, as lambdas without captures convert to it.
    struct Case {
        const char* name;
        void (*set)(Image& panel);
    };
    const Case cases[] = {
        {"flipped across", [](Image& panel) { panel.setScaleX(-1.05); }},
        {"flipped upside down", [](Image& panel) { panel.setScaleY(-0.93); }},
        {"half a turn", [](Image& panel) { panel.setRotation(3.14159265358979); }},
        {"a quarter turn", [](Image& panel) { panel.setRotation(1.57079632679490); }},
        {"magnified", [](Image& panel) { panel.setScale(3.7); }},
        {"squeezed to two pixels a texel", [](Image& panel) { panel.setScaleX(0.3); }},
        {"tinted and filtered",
         [](Image& panel) {
             panel.setColor(0x604020);
             panel.setSaturation(-0.8);
             panel.setBrightness(-0.3);
         }},
        {"clipped inside",
         [](Image& panel) {
             panel.setClipRect(Rect{-90, -120, 160, 210});
         }},
        {"under a translucent parent", [](Image& panel) { panel.parent()->setAlpha(0.999); }},
    };
    for (const Case& one : cases) {
        stage.removeChildren();
        fillWithPictures(stage);
        // A fresh holder for each case takes the parent's alpha, leaving the pictures beneath
        // untouched.
        Node& holder = stage.add();
        Image& panel = holder.place<Image>({240.4, 390.7}, atlas.frame("panel0000"));
        one.set(panel);
        EXPECT_LE(largestDifference(screen(true), screen(false)), 1) << one.name;
    }
}

TEST_F(Overdraw, AVeilOverTheWholeScreenDarkensWhatIsBeneathAlike)
{
    // callsSaved is exact: a saving that is missed fails the test just as one made where it must
    // not be.
    struct Case {
        const char* name;
        void (*veil)(Node& stage);
        std::size_t callsSaved;
    };
    // A black veil of 0.7 multiplies each colour beneath by 0.3, so over the whole screen it can
    // be replaced by darker colours. Two veils multiply: what lies under both keeps 0.5 * 0.1 =
    // 0.05, while the red picture between them keeps 0.1.
    const Case cases[] = {
        {"one veil", [](Node& stage) { blackVeil(stage, 0.7); }, 1},
        {"two, and pictures between",
         [](Node& stage) {
             blackVeil(stage, 0.5);
             stage.place<Image>({100, 100}, solidFrame(200, 100, kRed)).setSaturation(-0.5);
             blackVeil(stage, 0.9);
         },
         2},
        {"over added light",
         [](Node& stage) {
             // Added light clamps at 255, so the order matters: 200 + 192 clamps to 255 and is
             // dimmed to about 77, but dimming each first gives about 118. The veil has to be
             // drawn.
             stage.add<Image>(solidFrame(300, 300, 0xc0c0c0)).setBlend(Blend::Add);
             blackVeil(stage, 0.7);
         },
         0},
        {"not over all the screen",
         [](Node& stage) {
             // Leaves the top 10 rows uncovered.
             stage.place<Quad>({0, 10}, 480, 790, kBlack, 0.7);
         },
         0},
        {"under a clip",
         [](Node& stage) {
             blackVeil(stage.add(), 0.7).parent()->setClipRect(Rect{0, 0, 400, 900});
         },
         0},
        {"white",
         [](Node& stage) {
             // White adds light as well as dimming what is beneath, so scaling the colours cannot
             // stand in for it.
             stage.place<Quad>({-100, -100}, 680, 1000, kWhite, 0.4);
         },
         0},
    };
    for (const Case& one : cases) {
        stage.removeChildren();
        fillWithPictures(stage, false);
        one.veil(stage);
        // Drawn after the veil, so it must keep its full brightness.
        stage.place<Image>({150, 400}, solidFrame(100, 100, 0x2080ff)).setAlpha(0.6); // over it

        const Bitmap everything = screen(false);
        const std::size_t everyCall = engine.countDrawCalls();
        EXPECT_LE(largestDifference(screen(true), everything), 2) << one.name;
        // The counts are unsigned; were saving to cost calls, the difference would wrap to a huge
        // number and still fail.
        EXPECT_EQ(everyCall - engine.countDrawCalls(), one.callsSaved) << one.name;
    }
}

TEST_F(Overdraw, AVeilOverAClearGroundStaysAVeil)
{
    // The right half of the capture has nothing beneath the veil, so the veil itself must supply
    // the alpha there: 0.7 * 255 is about 179. On the left, red is dimmed to 0.3 * 255, about 77,
    // and stays opaque. Darkening only the colours beneath would leave the right half clear.
    Node loose;
    loose.add<Image>(solidFrame(10, 10, kRed));
    loose.place<Quad>({-10, -10}, 40, 40, kBlack, 0.7);
    const Bitmap picture = engine.capture(loose, {0, 0, 20, 10}, 1);
    EXPECT_NEAR(picture.at(15, 5).a, 179, 1);
    EXPECT_EQ(picture.at(5, 5).a, 255);
    EXPECT_NEAR(picture.at(5, 5).r, 77, 1);
}

} // namespace
} // namespace mirrowen::test
