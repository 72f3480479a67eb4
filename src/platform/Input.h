// What the window reports, already in the game's terms. The test driver feeds the same events.
#pragma once

#include <string>
#include <variant>

namespace mirrowen {

enum class TouchPhase { Began, Moved, Stationary, Ended };

namespace input {

// The mouse or a finger. Positions are pixels of the screen area, from its top left corner, and may lie outside it.
struct Pointer {
    int id;
    TouchPhase phase;
    double x, y;
};

struct Wheel {
    double x, y;
    double notches; // positive away from the player
};

struct Key {
    enum Code { Back, Enter, Backspace, Delete, Left, Right, Home, End } code;
};

// Typed or pasted characters.
struct Text {
    std::string utf8;
};

// What an input method is still composing; empty when it is done.
struct Composition {
    std::string utf8;
};

struct Activation {
    bool active;
};

// The screen area's new size in pixels.
struct Resize {
    int width, height;
};

struct Close {};

} // namespace input

using InputEvent = std::variant<input::Pointer, input::Wheel, input::Key, input::Text, input::Composition,
                                input::Activation, input::Resize, input::Close>;

} // namespace mirrowen
