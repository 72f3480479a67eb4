/*
 * Checks what the renderer puts on the screen, mostly by building a small scene, capturing it and
 * comparing single pixels with colours worked out beforehand. Batching, blending, filters, clips,
 * mipmaps, polygons and atlas frames each get a scene. Sample points sit on both sides of an edge,
 * so a slip of one pixel shows. Most tests use the stage and engine of the shared fixture, while
 * the last builds its own window and reads the framebuffer directly.
 */
#include "engine/MissingAsset.h"
#include "engine/display/Image.h"
#include "engine/display/Polygon.h"
#include "engine/display/Quad.h"
#include "engine/display/ScreenFit.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WrittenAtlas.h"

#include <GLES2/gl2.h>

namespace mirrowen::test {
namespace {

constexpr Color kRed = 0xff0000;
constexpr Color kGreen = 0x00ff00;
constexpr Color kBlue = 0x0000ff;

using Render = EngineFixture;

TEST_F(Render, NeighboursWithOneTextureShareADrawCallAndTheOrderIsKept)
{
    const Frame red = solidFrame(20, 20, kRed);
    const Frame green = solidFrame(20, 20, kGreen);
    // Neither a different alpha nor another parent breaks the batch. The green pictures that are
    // off the screen or invisible would split it if they were counted, so a single call shows that
    // they are skipped.
    stage.place<Image>({0, 0}, red);
    stage.add().place<Image>({10, 0}, red).setAlpha(0.5);
    stage.place<Image>({-20, 0}, green); // off the screen
    stage.place<Image>({100, 0}, green).setVisible(false);
    stage.place<Image>({40, 0}, red);
    EXPECT_EQ(engine.countDrawCalls(), 1u);

    // Red, green, red and the plain quad make four calls. The second red may not join the first,
    // because it has to cover the green from 60 to 70.
    stage.place<Image>({50, 0}, green);
    stage.place<Image>({60, 0}, red);
    stage.place<Quad>({70, 0}, 20, 20, kBlue);
    EXPECT_EQ(engine.countDrawCalls(), 4u);

    const Bitmap screen = engine.captureScreen();
    // At 25 only the half-clear red lies over black, hence 0x80. At 105 the invisible picture
    // would have been green.
    const std::pair<int, Color> expected[] = {{5, kRed},  {25, 0x800000}, {45, kRed},   {55, kGreen},
                                              {65, kRed}, {75, kBlue},    {105, kBlack}};
    for (const auto& [x, color] : expected)
        EXPECT_TRUE(hasColor(screen.at(x, 10), color)) << x;
}

TEST_F(Render, OpacityBlendTintAndFiltersGiveTheseColours)
{
    // Each setter receives a fresh group and picture, so the values of one case cannot reach the
    // next.
    struct Case {
        const char* name;
        void (*set)(Node& group, Image& picture);
        Color expected;
    };
    // A picture of c86420 in a group, over a ground of 202040.
    const Case cases[] = {
        {"opacity is inherited", [](Node& group, Image& picture) { group.setAlpha(0.5), picture.setAlpha(0.5); },
         0x4a3138},
        {"and clamped node by node", [](Node& group, Image& picture) { group.setAlpha(2), picture.setAlpha(0.5); },
         0x744230},
        {"also below 0", [](Node& group, Image& picture) { group.setAlpha(-1), picture.setAlpha(-1); }, 0x202040},
        {"translucent pixels",
         [](Node&, Image& picture) { picture.setFrame(Frame::of(solidBitmap(2, 2, 0xc86420, 128))); }, 0x744230},
        {"additive", [](Node& group, Image&) { group.setBlend(Blend::Add); }, 0xe88460},
        {"blend overridden",
         [](Node& group, Image& picture) { group.setBlend(Blend::Add), picture.setBlend(Blend::Normal); }, 0xc86420},
        {"tint", [](Node&, Image& picture) { picture.setColor(0x80ff00); }, 0x646400},
        {"grey", [](Node& group, Image&) { group.setSaturation(-1); }, 0x7a7a7a},
        {"white, half seen", [](Node& group, Image& picture) { group.setBrightness(1), picture.setAlpha(0.5); },
         0x90909f},
        {"nested filters", [](Node& group, Image& picture) { group.setSaturation(-1), picture.setBrightness(-0.2); },
         0x474747},
    };
    for (const Case& one : cases) {
        stage.removeChildren();
        stage.add<Quad>(20, 20, 0x202040);
        Node& group = stage.add();
        one.set(group, group.add<Image>(solidFrame(10, 10, 0xc86420)));
        // Drawn after the group, so a blend, tint or filter still in force would change its
        // colour.
        stage.place<Quad>({20, 0}, 10, 10, kRed);

        const Bitmap picture = engine.capture(stage, {0, 0, 30, 10}, 1);
        EXPECT_TRUE(hasColor(picture.at(5, 5), one.expected)) << one.name;
        EXPECT_TRUE(hasColor(picture.at(25, 5), kRed)) << one.name << ": it spilt onto the next node";
    }
}

TEST_F(Render, ClipRectanglesAreLocalNestAndMayBeEmpty)
{
    // On the screen the outer clip covers 100 to 140 both ways. The inner clip starts at 15 in its
    // own units, which is 5 in the outer ones and 110 on the screen. Together they leave x from
    // 110 to 139 and y from 100 to 119, whose corners are probed from both sides.
    Node& outer = stage.place({100, 100});
    outer.setScale(2);
    outer.setClipRect(Rect{0, 0, 20, 20});
    Quad& inner = outer.place<Quad>({-10, -10}, 100, 100, kRed);
    inner.setClipRect(Rect{15, 0, 100, 20});
    // Lies outside both clips and shows that they end with their nodes.
    stage.place<Quad>({300, 300}, 10, 10, kGreen);

    const Bitmap screen = engine.captureScreen();
    for (const auto& [x, y] : {std::pair{110, 100}, {139, 119}})
        EXPECT_TRUE(hasColor(screen.at(x, y), kRed)) << x << ' ' << y;
    for (const auto& [x, y] : {std::pair{109, 100}, {110, 99}, {140, 119}, {139, 120}})
        EXPECT_TRUE(hasColor(screen.at(x, y), kBlack)) << x << ' ' << y;
    EXPECT_TRUE(hasColor(screen.at(305, 305), kGreen));

    // A negative height counts as empty and is not turned round: read as 10 to 30, the rectangle
    // would cover the point probed below.
    for (const double height : {0, -20}) {
        inner.setClipRect(Rect{15, 30, 100, height});
        EXPECT_TRUE(hasColor(pixelAt(120, 110), kBlack)) << height;
    }
}

TEST_F(Render, FineLinesAreAveragedWhenShownSmallAndStaySharpBesideThem)
{
    // One white line in four: plain sampling at a quarter of the size would miss them all.
    Bitmap lines = solidBitmap(36, 36, kBlack);
    // Filling a row through the address of its first pixel relies on the pixels of a row lying
    // next to each other.
    for (int y = 0; y < lines.height(); y += 4)
        std::fill_n(&lines.at(0, y), lines.width(), Bitmap::Pixel{255, 255, 255, 255});
    const Frame frame = Frame::of(lines);
    stage.add<Image>(frame).setScale(0.25);
    stage.place<Image>({100, 0}, frame).setScale(0.5);

    const Bitmap screen = engine.captureScreen();
    // Each pixel at a quarter of the size averages one white row and three black ones: 255 / 4 is
    // about 0x40.
    EXPECT_TRUE(hasColor(screen.at(4, 4), 0x404040));
    // At half size, row 4 averages texel rows 8 (white) and 9 (black), and row 5 covers rows 10
    // and 11, both black. Averaging as coarse as for the smaller picture would make the two rows
    // alike.
    EXPECT_TRUE(hasColor(screen.at(104, 4), 0x808080));
    EXPECT_TRUE(hasColor(screen.at(104, 5), kBlack));
}

TEST_F(Render, APolygonIsDrawnAndHitByItsShape)
{
    // Corners point left and right, and the flat sides lie 100 * cos(30°), about 86.6, from the
    // centre, halved to 43.3 by the scale. So y = 241 is inside and 245 outside. The last two
    // points are within the bounding rectangle but beyond the slanted sides.
    Polygon& ring = stage.place<Polygon>({200, 200}, 100, 6, kRed);
    ring.setScaleY(0.5);
    const Bitmap screen = engine.captureScreen();
    const std::tuple<int, int, bool> points[] = {{200, 200, true},  {295, 200, true},  {200, 241, true},
                                                 {200, 245, false}, {290, 235, false}, {110, 165, false}};
    for (const auto& [x, y, inside] : points) {
        EXPECT_TRUE(hasColor(screen.at(x, y), inside ? kRed : kBlack)) << x << ' ' << y;
        // Half a pixel is added so that the hit test asks about the centre of the pixel whose
        // colour was read.
        EXPECT_EQ(engine.hitTest({x + 0.5, y + 0.5}) == &ring, inside) << x << ' ' << y;
    }
}

TEST_F(Render, ANodeIsCapturedInItsOwnCoordinatesWithStraightAlpha)
{
    Node loose;
    // Position and scale must not matter, since the captured rectangle is in the node's own
    // coordinates.
    loose.setPosition(300, 300);
    loose.setScale(3);
    loose.place<Quad>({10, 10}, 10, 5, 0xc86420, 0.5);

    const Bitmap picture = engine.capture(loose, {10, 10, 20, 10}, 2);
    // 20 x 10 units at 2 pixels a unit. The quad fills the first 20 x 10 pixels, so (19, 9) is its
    // last one. Its colour comes back undimmed, with the opacity kept in alpha alone.
    ASSERT_EQ(std::pair(picture.width(), picture.height()), std::pair(40, 20));
    EXPECT_TRUE(hasColor(picture.at(19, 9), 0xc86420));
    EXPECT_NEAR(picture.at(19, 9).a, 128, 1);
    EXPECT_EQ(picture.at(20, 9).a, 0);
    EXPECT_EQ(picture.at(19, 10).a, 0);
}

TEST_F(Render, AtlasFramesKeepTheirTrimDensityAndOrder)
{
    const TempFolder folder;
    // The left half is red and the right half green, so a frame read from the wrong place shows by
    // its colour.
    Bitmap page = solidBitmap(32, 16, kRed);
    for (int y = 0; y < 16; ++y)
        std::fill_n(&page.at(16, y), 16, Bitmap::Pixel{0, 255, 0, 255});
    const std::size_t bytesBefore = Texture::totalBytes();
    // Held in an optional so that the atlas can be destroyed while pictures made from it are still
    // on the stage.
    std::optional<Atlas> atlas(writeAtlas(folder / "Marks.xml", page, R"(
        <Frame name="markS0000" x="2" y="2" width="8" height="8" density="2" frameWidth="4" frameHeight="4"/>
        <Frame name="mark0001" width="0" height="0" density="2" frameWidth="20" frameHeight="10"/>
        <Frame name="other0000" width="0" height="0" density="2" frameWidth="1" frameHeight="1"/>
        <Frame name="mark0000" x="18" y="2" width="12" height="8" density="2" offsetX="4" offsetY="2" frameWidth="20"
               frameHeight="10" pivotX="3" pivotY="5"/>)"));

    std::string names;
    for (const Frame& frame : atlas->frames("mark"))
        names += frame.name + ' ';
    // Frames are found by prefix and sorted by name, whatever their order in the file; digits come
    // before letters, so markS0000 is last.
    EXPECT_EQ(names, "mark0000 mark0001 markS0000 ");
    // Asking for number 0 picks mark0000 and not markS0000, whereas the bare name matches no frame
    // and throws.
    EXPECT_EQ(atlas->frame("mark", 0).origin, (Point{3, 5}));
    EXPECT_THROW(atlas->frame("mark"), MissingAsset);
    EXPECT_THROW(atlas->frames("zebra"), MissingAsset);

    Image& mark = stage.add<Image>(atlas->frame("mark", 0));
    stage.add<Image>(atlas->frame("mark", 1));
    atlas.reset();
    // The bounds are those of the untrimmed frame. The 12 x 8 texels at density 2 fill only 6 x 4
    // units from the offset (4, 2), so green runs from x = 4 to 9 and y = 2 to 5.
    EXPECT_EQ(mark.bounds(), (Rect{0, 0, 20, 10}));
    const Bitmap screen = engine.captureScreen();
    for (const auto& [x, y, color] :
         {std::tuple{4, 2, kGreen}, {9, 5, kGreen}, {3, 2, kBlack}, {10, 5, kBlack}, {9, 6, kBlack}})
        EXPECT_TRUE(hasColor(screen.at(x, y), color)) << x << ' ' << y;

    // The picture alone keeps the page alive now, at 4 bytes a texel. Once it goes, the memory is
    // released although the picture of the empty frame is still on the stage. The reference mark
    // must not be used after that.
    EXPECT_EQ(Texture::totalBytes(), bytesBefore + 32 * 16 * 4);
    mark.removeFromParent();
    EXPECT_EQ(Texture::totalBytes(), bytesBefore);

    std::filesystem::remove(folder / "Marks.png");
    EXPECT_THROW(Atlas(folder / "Marks.xml"), MissingAsset);
    EXPECT_THROW(Atlas(folder / "Absent.xml"), MissingAsset);
}

TEST(RenderToWindow, BothLayersAreUprightInTheCentredArea)
{
    FakeDevice fake;
    // 480 x 800 units fit the window at a scale of 0.5, giving 240 x 400 pixels with black bars of
    // 80 on either side.
    Window window({.title = "wide", .offscreen = true, .width = 400, .height = 400}); // the screen is 240 wide, at 80
    Engine engine(window);
    engine.stage().place<Quad>({-500, -500}, 2000, 2000, kBlue);
    engine.stage().add<Quad>(200, 200, kRed).setClipRect(Rect{0, 0, 100, 100});
    // The plain layer is measured in window pixels from the corner of the centred area, so this
    // square covers x from 120 to 139. Inside a ScreenFit stage units apply again, and 440 lands
    // at 80 + 220 = 300.
    engine.plain().place<Quad>({40, 40}, 20, 20, kGreen);
    engine.plain().add<ScreenFit>().place<Quad>({440, 760}, 40, 40, kWhite);
    engine.render();

    const std::tuple<int, int, Color> expected[] = {{79, 10, kBlack},  {80, 0, kRed},     {80, 50, kBlue},
                                                    {125, 45, kGreen}, {139, 59, kGreen}, {319, 399, kWhite},
                                                    {299, 399, kBlue}, {320, 399, kBlack}};
    for (const auto& [x, y, color] : expected) {
        Bitmap::Pixel pixel{};
        // OpenGL counts rows from the bottom, so the row is turned round for a window 400 pixels
        // high.
        glReadPixels(x, 399 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        EXPECT_TRUE(hasColor(pixel, color)) << x << ' ' << y;
    }
}

} // namespace
} // namespace mirrowen::test
