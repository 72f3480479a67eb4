// The engine on a fake device and a real offscreen context, with one pixel to each unit of the stage.
// Tests that need it use TEST_F(EngineFixture, ...) or derive from it.
#pragma once

#include "engine/Engine.h"
#include "engine/display/Node.h"
#include "platform/Window.h"
#include "support/FakeDevice.h"

#include <gtest/gtest.h>

namespace mirrowen::test {

class EngineFixture : public testing::Test {
protected:
    // Moves the clock on by this long, with an update every 1/60 s and one at the end. Nothing is drawn.
    void advance(double seconds);
    void advanceFrames(int count) { advance(count * kFrameSeconds); }

    // Touches, in stage coordinates. A move is told in the next frame.
    void down(Point at, int finger = 0) { point(finger, TouchPhase::Began, at); }
    void move(Point to, int finger = 0) { point(finger, TouchPhase::Moved, to); }
    void up(Point at, int finger = 0) { point(finger, TouchPhase::Ended, at); }
    void tap(Point at);

    // Draws the screen. To look at many pixels, call engine.captureScreen() once instead.
    Bitmap::Pixel pixelAt(int x, int y) { return engine.captureScreen().at(x, y); }

    FakeDevice fake;
    Window window{{.title = "test",
                   .offscreen = true,
                   .width = static_cast<int>(kStageWidth),
                   .height = static_cast<int>(kStageHeight)}};
    Engine engine{window};
    Node& stage = engine.stage();
    Owner owner; // for the test's own listeners

private:
    void point(int finger, TouchPhase phase, Point at);
};

Bitmap solidBitmap(int width, int height, Color color, std::uint8_t alpha = 255);
Frame solidFrame(int width, int height, Color color, std::string name = {});

// EXPECT_TRUE(hasColor(pixelAt(5, 5), 0xff0000)). It allows for rounding, and ignores the pixel's alpha.
testing::AssertionResult hasColor(Bitmap::Pixel pixel, Color expected, int tolerance = 2);

} // namespace mirrowen::test
