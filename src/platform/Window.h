// The resizable window with its OpenGL ES 2 context. The game's screen is the largest 3:5 area centred in it.
#pragma once

#include "platform/Clock.h"
#include "platform/Input.h"

#include <memory>
#include <optional>
#include <string>

namespace mirrowen {

class Bitmap;

class Window {
public:
    struct Options {
        std::string title;
        bool offscreen = false; // a real context with no display
        int width = 0;          // 0: a size that fits the display
        int height = 0;
    };

    struct Area {
        int x, y, width, height;
    };

    // Makes the context current. Throws, with a line fit to show the player, if there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    // In pixels of the drawable, from its top left corner.
    Area screenArea() const;
    int drawableHeight() const;

    // The next event, waiting up to `patience` for one.
    std::optional<InputEvent> nextEvent(Duration patience = {});

    void present();
    void setIcon(const Bitmap& icon);

    // Typing is on only while a field has the focus. The field's area, in screen pixels, places the candidate list.
    void startTextInput(const Area& field);
    void stopTextInput();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace mirrowen
