// Turns SDL's events into the game's. It remembers which fingers and buttons are down, so that every touch that
// begins also ends, and nothing hovers.
#pragma once

#include "platform/Input.h"
#include "platform/Window.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

union SDL_Event;

namespace mirrowen {

class InputTranslator {
public:
    // SDL gives the mouse in the window's points and fingers in fractions of it; the game wants pixels.
    struct Geometry {
        int drawableWidth, drawableHeight;
        double pixelsPerPoint;
        Window::Area screen;
    };

    // Nothing for an event that means nothing to the game.
    std::optional<InputEvent> translate(const SDL_Event& event, const Geometry& geometry);

private:
    std::optional<InputEvent> mouse(const SDL_Event& event, const Geometry& geometry);
    std::optional<InputEvent> finger(const SDL_Event& event, const Geometry& geometry);
    std::optional<InputEvent> window(const SDL_Event& event, const Geometry& geometry);
    std::optional<InputEvent> activate(bool active);

    bool mouseDown_ = false;
    bool active_ = true;
    int nextFingerId_ = 1;                                         // the mouse is 0
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_; // by device and finger
};

} // namespace mirrowen
