/*
 * Feeds made-up SDL events to an offscreen window and compares the input events that come out,
 * written as short strings, with the expected lines. The fixture owns the window, and its helper
 * drains the queue, pushes the events and reads until nothing is left, so calls within one test
 * build on each other's state. One test instead draws with OpenGL and reads a pixel back.
 */
#include "platform/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace mirrowen {
namespace {

std::string describe(const InputEvent& event)
{
    // Indexed by the numeric value of `phase`, so the names must stay in the order of that enum.
    constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended"};
    if (const auto* pointer = std::get_if<input::Pointer>(&event))
        return fmt::format("{} {} {},{}", pointer->id, kPhases[static_cast<int>(pointer->phase)], pointer->x,
                           pointer->y);
    if (const auto* wheel = std::get_if<input::Wheel>(&event))
        return fmt::format("wheel {} {},{}", wheel->notches, wheel->x, wheel->y);
    if (const auto* key = std::get_if<input::Key>(&event))
        return key->code == input::Key::Back ? "back" : "key";
    if (const auto* text = std::get_if<input::Text>(&event))
        return "text " + text->utf8;
    if (const auto* activation = std::get_if<input::Activation>(&event))
        return activation->active ? "activate" : "deactivate";
    return "other";
}

// The screen area is 300 x 500, with 50 pixels of border on either side.
class WindowTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    Lines deliver(std::initializer_list<SDL_Event> events)
    {
        // Throws away what is already queued, such as events from creating the window, so the
        // result holds just the ones pushed below.
        while (window.nextEvent()) {
        }
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        Lines lines;
        while (const auto event = window.nextEvent())
            lines.push_back(describe(*event));
        return lines;
    }

    Window window{{.title = "Test", .offscreen = true, .width = 400, .height = 500}};
};

TEST_F(WindowTest, GivesARealContextAndCentresTheScreen)
{
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<GLubyte, 4> pixel{};
    // This corner pixel lies in the right-hand border, beyond x = 350, so it is coloured if the
    // clear reaches the whole window and not the screen area alone.
    glReadPixels(399, 499, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel, (std::array<GLubyte, 4>{255, 0, 255, 255}));

    const auto area = window.screenArea();
    EXPECT_EQ((std::array{area.x, area.y, area.width, area.height}), (std::array{50, 0, 300, 500}));
}

TEST_F(WindowTest, TheLeftButtonAndEachFingerAreOneTouchWithNoHover)
{
    const auto button = [](Uint32 type, Uint8 which, Uint32 mouse = 0) {
        return SDL_Event{.button = {.type = type, .which = mouse, .button = which, .x = 60, .y = 20}};
    };
    // Positions are relative to the screen area and are not clamped: x = 10 lies in the left
    // border and comes out as 10 - 50 = -40.
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 30}};
    const auto finger = [](Uint32 type, SDL_FingerID id) {
        // Finger positions are fractions of the window: 0.5 x 400 - 50 = 150 across and 0.25 x 500
        // = 125 down.
        return SDL_Event{.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5f, .y = 0.25f}};
    };

    EXPECT_EQ(
        deliver({motion, button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                 motion, button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), motion}),
        (Lines{"0 began 10,20", "0 moved -40,30", "0 ended 10,20"}));
    // Ids 1 and 2 go to the fingers in order of landing, whatever their SDL ids, and 0 stays the
    // mouse's. The press marked `SDL_TOUCH_MOUSEID` is SDL's own echo of a touch and must not
    // count twice.
    EXPECT_EQ(deliver({finger(SDL_FINGERDOWN, 90), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       finger(SDL_FINGERDOWN, 0), finger(SDL_FINGERUP, 90), finger(SDL_FINGERMOTION, 90),
                       finger(SDL_FINGERMOTION, 0)}),
              (Lines{"1 began 150,125", "2 began 150,125", "1 ended 150,125", "2 moved 150,125"}));
    EXPECT_EQ(deliver({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2, .mouseX = 70, .mouseY = 5}}}),
              Lines{"wheel -2 20,5"});
}

TEST_F(WindowTest, EscapeDoesNotRepeatAndPasteNeedsAField)
{
    const auto key = [](SDL_Keycode code, Uint16 modifiers, Uint8 repeat) {
        return SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}};
    };
    SDL_SetClipboardText("토끼");

    // The same Ctrl+V yields nothing here and the clipboard text below, once text input has
    // started.
    EXPECT_EQ(deliver({key(SDLK_ESCAPE, 0, 0), key(SDLK_ESCAPE, 0, 1), key(SDLK_v, KMOD_LCTRL, 0)}), Lines{"back"});
    window.startTextInput({0, 0, 100, 20});
    EXPECT_EQ(deliver({key(SDLK_v, 0, 0), key(SDLK_v, KMOD_LCTRL, 0)}), Lines{"text 토끼"});
}

TEST_F(WindowTest, MinimisingOrHidingDeactivatesOnce)
{
    const auto change = [](Uint8 what) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = what}}; };

    // Four changes give two lines, because a change that leaves the active state as it was is not
    // reported.
    EXPECT_EQ(deliver({change(SDL_WINDOWEVENT_MAXIMIZED), change(SDL_WINDOWEVENT_MINIMIZED),
                       change(SDL_WINDOWEVENT_SHOWN), change(SDL_WINDOWEVENT_RESTORED)}),
              (Lines{"deactivate", "activate"}));
    // Iconified by a window manager, a window is both unmapped and minimised.
    EXPECT_EQ(deliver({change(SDL_WINDOWEVENT_HIDDEN), change(SDL_WINDOWEVENT_MINIMIZED), change(SDL_WINDOWEVENT_SHOWN),
                       change(SDL_WINDOWEVENT_HIDDEN)}),
              (Lines{"deactivate", "activate", "deactivate"}));
}

} // namespace
} // namespace mirrowen
