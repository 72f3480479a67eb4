/*
 * Runs the engine on the fake clock and passes touches to it, then helps tests to judge the
 * pixels. Time moves only in advance, which updates the engine but draws nothing.
 */
#include "support/EngineFixture.h"

#include <fmt/core.h>

namespace mirrowen::test {

namespace {

Bitmap::Pixel toPixel(Color color, std::uint8_t alpha)
{
    // A color is 0xRRGGBB and each cast keeps the lowest byte, so 0x336699 gives 0x33, 0x66 and
    // 0x99.
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color), alpha};
}

} // namespace

void EngineFixture::advance(double seconds)
{
    const Duration start = fake.clock.runningTime();
    // Each target is counted from the start, so rounding does not add up. For 0.04 s the updates
    // fall at 1/60, 2/60 and 0.04 s; for 0 s there is still one.
    for (int frame = 1; frame == 1 || fake.clock.runningTime() < start + toDuration(seconds); ++frame) {
        fake.clock.advance(start + toDuration(std::min(frame * kFrameSeconds, seconds)) - fake.clock.runningTime());
        engine.update();
    }
}

void EngineFixture::tap(Point at)
{
    down(at);
    up(at);
}

void EngineFixture::point(int finger, TouchPhase phase, Point at)
{
    const Point pixel = engine.plain().stageToLocal(at);
    engine.handle(input::Pointer{finger, phase, pixel.x, pixel.y});
}

Bitmap solidBitmap(int width, int height, Color color, std::uint8_t alpha)
{
    Bitmap bitmap(width, height);
    std::fill_n(bitmap.data(), width * height, toPixel(color, alpha));
    return bitmap;
}

Frame solidFrame(int width, int height, Color color, std::string name)
{
    Frame frame = Frame::of(solidBitmap(width, height, color));
    frame.name = std::move(name);
    return frame;
}

testing::AssertionResult hasColor(Bitmap::Pixel pixel, Color expected, int tolerance)
{
    // Borrowing the pixel's own alpha leaves it out of the comparison. The largest difference of a
    // channel decides: fd0100 against ff0000 is 2 off, which the default tolerance accepts.
    const Bitmap::Pixel wanted = toPixel(expected, pixel.a);
    const int distance =
        std::max({std::abs(pixel.r - wanted.r), std::abs(pixel.g - wanted.g), std::abs(pixel.b - wanted.b)});
    return testing::AssertionResult(distance <= tolerance)
           << fmt::format("the pixel is {:02x}{:02x}{:02x}, expected {:06x}", pixel.r, pixel.g, pixel.b, expected);
}

} // namespace mirrowen::test
