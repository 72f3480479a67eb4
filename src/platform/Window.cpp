/*
 * Opens an SDL window with its OpenGL ES 2 context, passes on its input as translated events and
 * swaps its frames. The constructor goes in a set order: hints, video, context attributes, window,
 * context. No size is stored: the drawing area, the translation of events and the place of the
 * text field are worked out from the window's size at each call, so they follow a resize.
 */
#include "platform/Window.h"

#include "platform/Bitmap.h"
#include "platform/InputTranslator.h"
#include "platform/SdlSystem.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mirrowen {

namespace {

constexpr int kAspectWidth = 3;
constexpr int kAspectHeight = 5;
constexpr int kPlainHeight = 800; // where there is no display to measure
constexpr int kMinimumHeight = 400;
constexpr double kShareOfDisplay = 0.9; // leaves room for the title bar

using Size = std::pair<int, int>;

// Rounds down to a multiple of 5, which keeps the ratio exact: 403 gives 240 by 400.
Size sizeOfHeight(int height)
{
    const int unit = height / kAspectHeight;
    return {unit * kAspectWidth, unit * kAspectHeight};
}

// A width or a height given alone is ignored.
Size openingSize(const Window::Options& options)
{
    if (options.width > 0 && options.height > 0)
        return {options.width, options.height};
    SDL_Rect usable;
    if (options.offscreen || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return sizeOfHeight(kPlainHeight);
    // The second term is the height at which the width would be full. A usable 1920 by 1080 gives
    // 1080, nine tenths of it 972, and so a window of 582 by 970.
    const int tallest = std::min(usable.h, usable.w * kAspectHeight / kAspectWidth);
    return sizeOfHeight(std::max(static_cast<int>(tallest * kShareOfDisplay), kMinimumHeight));
}

void setHints(const Window::Options& options)
{
    // The override outranks a driver named in the environment. Without SDL's signal handlers, an
    // interrupt is not turned into a quit event.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    // Otherwise SDL would also report a touch as a mouse event, and the reverse, and one press
    // could count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool fellBackToNoDisplay()
{
    // Call it only once video is running: before that the driver's name is null. A driver that was
    // asked for by the hint or the environment is no fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

void requestContext()
{
    // SDL reads these when it creates the window and the context, so they are set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(colour, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

} // namespace

struct Window::State {
    InputTranslator::Geometry geometry() const;

    // Members are destroyed from the last to the first: the context goes before its window, and
    // both before SDL's video is shut down.
    SdlSystem video{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    InputTranslator translator;
};

InputTranslator::Geometry Window::State::geometry() const
{
    int width = 0, height = 0, points = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    SDL_GetWindowSize(window.get(), &points, nullptr);

    // A drawable of 1000 by 1000 gets a screen of 600 by 1000 at x 200; one of 600 by 1200 is full
    // in width and gets 600 by 1000 at y 100. The inner max keeps the clamp's bounds in order at
    // width 0.
    const int screenWidth = std::clamp(height * kAspectWidth / kAspectHeight, 1, std::max(width, 1));
    const int screenHeight = screenWidth < width ? height : std::min(height, width * kAspectHeight / kAspectWidth);
    return {width,
            height,
            static_cast<double>(width) / std::max(points, 1),
            {(width - screenWidth) / 2, (height - screenHeight) / 2, screenWidth, screenHeight}};
}

Window::Window(const Options& options)
{
    // Creating the State starts SDL's video, which picks its driver then, so the hints come first.
    setHints(options);
    state_ = std::make_unique<State>();
    if (!state_->video.running() || fellBackToNoDisplay())
        throw std::runtime_error("There is no display to open a window on.");

    requestContext();
    const auto [width, height] = openingSize(options);
    state_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (state_->window)
        state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
    // Without a window the context stays null too, so one check covers both failures.
    if (!state_->context)
        throw std::runtime_error(fmt::format("OpenGL ES 2 is not available ({}).", SDL_GetError()));

    const auto [minimumWidth, minimumHeight] = sizeOfHeight(kMinimumHeight);
    // The minimum of 240 by 400 gives way to a smaller size asked for in the options.
    SDL_SetWindowMinimumSize(state_->window.get(), std::min(minimumWidth, width), std::min(minimumHeight, height));
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    stopTextInput(); // SDL starts with it on
}

Window::~Window() = default;

Window::Area Window::screenArea() const
{
    return state_->geometry().screen;
}

int Window::drawableHeight() const
{
    return state_->geometry().drawableHeight;
}

std::optional<InputEvent> Window::nextEvent(Duration patience)
{
    using std::chrono::steady_clock;
    // Fixed once, so that events which translate to nothing do not prolong the wait.
    const auto deadline = steady_clock::now() + patience;
    while (true) {
        // Rounded up, so that a last fraction of a millisecond is waited for. With no time left
        // the queue is still polled, so a patience of zero takes what is already there.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        SDL_Event event;
        if (!(left > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(left)) : SDL_PollEvent(&event)))
            return std::nullopt;
        if (auto translated = state_->translator.translate(event, state_->geometry()))
            return translated;
    }
}

void Window::present()
{
    SDL_GL_SwapWindow(state_->window.get());
}

void Window::setIcon(const Bitmap& icon)
{
    // The surface borrows the icon's pixels. SDL makes its own copy for the window, so the surface
    // can be freed at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(icon.data()), icon.width(), icon.height(), 32,
                                           icon.width() * sizeof(Bitmap::Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state_->window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::startTextInput(const Area& field)
{
    const auto geometry = state_->geometry();
    // SDL places the rectangle in window points, not pixels: at 2 pixels per point, 300 becomes
    // 150.
    const auto points = [&](int pixels) { return static_cast<int>(std::lround(pixels / geometry.pixelsPerPoint)); };
    const SDL_Rect rect{points(geometry.screen.x + field.x), points(geometry.screen.y + field.y), points(field.width),
                        points(field.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void Window::stopTextInput()
{
    SDL_StopTextInput();
}

} // namespace mirrowen
