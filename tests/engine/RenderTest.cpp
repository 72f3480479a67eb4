#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "support/EngineFixture.h"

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
    stage.place<Image>({0, 0}, red);
    stage.add().place<Image>({10, 0}, red).setAlpha(0.5);
    stage.place<Image>({-20, 0}, green); // off the screen
    stage.place<Image>({100, 0}, green).setVisible(false);
    stage.place<Image>({40, 0}, red);
    EXPECT_EQ(engine.countDrawCalls(), 1u);

    stage.place<Image>({50, 0}, green);
    stage.place<Image>({60, 0}, red);
    stage.place<Quad>({70, 0}, 20, 20, kBlue);
    EXPECT_EQ(engine.countDrawCalls(), 4u);

    const Bitmap screen = engine.captureScreen();
    const std::pair<int, Color> expected[] = {{5, kRed},  {25, 0x800000}, {45, kRed},   {55, kGreen},
                                              {65, kRed}, {75, kBlue},    {105, kBlack}};
    for (const auto& [x, color] : expected)
        EXPECT_TRUE(hasColor(screen.at(x, 10), color)) << x;
}

} // namespace
} // namespace mirrowen::test
