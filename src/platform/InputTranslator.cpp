/*
 * Turns one SDL event at a time into at most one InputEvent, and answers nothing for those the
 * game has no use for. Positions are brought from window points or touch fractions to pixels of
 * the screen area. Between calls it remembers whether the left button is down, which fingers touch
 * and whether the window is active, so events must be passed in the order they came. That memory
 * lets it drop repeats and strays, such as a release without its press.
 */
#include "platform/InputTranslator.h"

#include <SDL.h>

#include <memory>

namespace mirrowen {

namespace {

constexpr int kMouseId = 0;

std::string takeString(char* text)
{
    // SDL hands over this text, which must go back through SDL_free, even if making the string
    // throws. Null becomes an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

std::pair<double, double> screenPosition(int x, int y, const InputTranslator::Geometry& geometry)
{
    // With 2 pixels per point and the area starting at pixel 100, x = 80 gives 60 and x = 30 gives
    // -40, left of the area.
    return {x * geometry.pixelsPerPoint - geometry.screen.x, y * geometry.pixelsPerPoint - geometry.screen.y};
}

input::Wheel wheel(const SDL_MouseWheelEvent& event, const InputTranslator::Geometry& geometry)
{
    const auto [x, y] = screenPosition(event.mouseX, event.mouseY, geometry);
    // A flipped wheel reports the opposite sign, so it is turned back to keep positive away from
    // the player.
    return {x, y, event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY};
}

std::optional<InputEvent> key(const SDL_KeyboardEvent& event)
{
    using input::Key;
    // Holding Esc must not close one popup after another.
    const auto once = [&](Key::Code code) {
        return event.repeat ? std::nullopt : std::optional<InputEvent>(Key{code});
    };

    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return once(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return once(Key::Enter);
    case SDLK_BACKSPACE: return Key{Key::Backspace};
    case SDLK_DELETE: return Key{Key::Delete};
    case SDLK_LEFT: return Key{Key::Left};
    case SDLK_RIGHT: return Key{Key::Right};
    case SDLK_HOME: return Key{Key::Home};
    case SDLK_END: return Key{Key::End};
    case SDLK_v:
        // Pasting works only while text input is on, and arrives as the same event as typing.
        if ((event.keysym.mod & KMOD_CTRL) && SDL_IsTextInputActive())
            return input::Text{takeString(SDL_GetClipboardText())};
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event, const Geometry& geometry)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return mouse(event, geometry);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return finger(event, geometry);
    case SDL_MOUSEWHEEL: return wheel(event.wheel, geometry);
    case SDL_KEYDOWN: return key(event.key);
    case SDL_TEXTINPUT: return input::Text{event.text.text};
    case SDL_TEXTEDITING: return input::Composition{event.edit.text};
    // The extended event carries text allocated by SDL, unlike the two above, whose text lies
    // inside the event.
    case SDL_TEXTEDITING_EXT: return input::Composition{takeString(event.editExt.text)};
    case SDL_WINDOWEVENT: return window(event, geometry);
    case SDL_QUIT: return input::Close{};
    default: return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::mouse(const SDL_Event& event, const Geometry& geometry)
{
    if (event.type == SDL_MOUSEMOTION) {
        // Moves count only during a drag. SDL also makes mouse events out of touches; those are
        // dropped here, as finger() handles the touch itself.
        if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        const auto [x, y] = screenPosition(event.motion.x, event.motion.y, geometry);
        return input::Pointer{kMouseId, TouchPhase::Moved, x, y};
    }

    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The last test drops a press while already down and a release while already up, so that Began
    // and Ended alternate.
    if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || down == mouseDown_)
        return std::nullopt;
    mouseDown_ = down;
    const auto [x, y] = screenPosition(event.button.x, event.button.y, geometry);
    return input::Pointer{kMouseId, down ? TouchPhase::Began : TouchPhase::Ended, x, y};
}

std::optional<InputEvent> InputTranslator::finger(const SDL_Event& event, const Geometry& geometry)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const std::pair<std::int64_t, std::int64_t> name(touch.touchId, touch.fingerId);
    const bool begins = event.type == SDL_FINGERDOWN;
    // Drops a finger that begins twice, and a move or lift of one that never began.
    if (touch.touchId == SDL_MOUSE_TOUCHID || begins == fingers_.contains(name))
        return std::nullopt;

    if (begins)
        fingers_[name] = nextFingerId_++;
    // Touch positions are fractions of the window, not points: 0.5 of a 1920 pixel wide drawable,
    // with the area starting at 240, gives 720.
    input::Pointer pointer{fingers_[name], begins ? TouchPhase::Began : TouchPhase::Moved,
                           static_cast<double>(touch.x) * geometry.drawableWidth - geometry.screen.x,
                           static_cast<double>(touch.y) * geometry.drawableHeight - geometry.screen.y};
    if (event.type == SDL_FINGERUP) {
        pointer.phase = TouchPhase::Ended;
        // Forgetting the finger gives its next touch a new id, even if SDL uses the same name
        // again.
        fingers_.erase(name);
    }
    return pointer;
}

std::optional<InputEvent> InputTranslator::window(const SDL_Event& event, const Geometry& geometry)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return input::Resize{geometry.screen.width, geometry.screen.height};
    // A window that is hidden, as on another workspace, is drawn for no one: it rests as a minimised one does.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return activate(false);
    // A window that was maximised comes back without being "restored".
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return activate(true);
    default: return std::nullopt;
    }
}

std::optional<InputEvent> InputTranslator::activate(bool active)
{
    // Several window events may tell of one change: being minimised and then hidden yields a
    // single Activation.
    if (std::exchange(active_, active) == active)
        return std::nullopt;
    return input::Activation{active};
}

} // namespace mirrowen
