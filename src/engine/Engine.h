// The engine as a whole: the stage, the plain layer above it, input, the frame clock and drawing.
// There is one, made after the Device and the Window; while it lives, engine() gives it to everyone.
#pragma once

#include "engine/Geometry.h"
#include "engine/display/Event.h"
#include "platform/Bitmap.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Signal.h"

#include <memory>
#include <string>

namespace mirrowen {

class Node;
class Tweens;
class Window;

class Engine {
public:
    explicit Engine(Window& window);
    ~Engine();

    Node& stage(); // 480 x 800 units, whatever the window's size
    Node& plain(); // above the stage, in pixels of the screen
    Size screenSize() const;
    Window& window();
    Tweens& tweens();

    // The loop of the real game, until the desktop is asked to quit. A deactivated game sleeps between ticks.
    void run();

    // The loop's three steps, which the test driver takes by itself.
    void handle(const InputEvent& event);
    void update(); // one tick of the device and the tweens, then the game frames that are due
    void render();

    // Does all of render()'s work but the OpenGL calls, and answers how many draw calls it would make.
    std::size_t countDrawCalls();

    // The stage's frames and touches stop while the game is deactivated. Tweens, calls, replies and the plain layer go
    // on. The window does this on minimise and restore; whatever covers the game in the plain layer does it likewise,
    // with one activate() for each deactivate(). The game is active when nothing holds it back.
    void deactivate();
    void activate();
    bool active() const;

    // Draws a node and its children at once, as they stand, into a picture of `area` (in the node's own coordinates).
    Bitmap capture(const Node& node, const Rect& area, double pixelsPerUnit);
    Bitmap captureScreen(); // both layers, at the screen's size
    Bitmap captureScreen(double pixelsPerUnit);

    // On at first: what an opaque picture covers is left out, and a black veil over the whole screen darkens what
    // lies beneath it instead of being drawn. Off, everything is drawn as it stands, for comparing pictures.
    void saveOverdraw(bool on);

    // The topmost node of either layer that would take a touch, or the wheel, at a point of the stage, or null.
    Node* hitTest(Point stagePoint, Reach reach = Reach::Touch);

    const std::string& rendererDescription() const;
    void overrideRendererDescription(std::string description);
    bool hardwareRendering() const; // the description does not say "software"

    // For a listener of inputArrived: the event is dealt with, and the engine is not to act on it.
    void consumeInput();

    Signal<> backKey; // only while the game is active: whatever covers it listens to inputArrived
    Signal<> deactivated;
    Signal<> activated;
    Signal<> resized;
    Signal<const InputEvent&> inputArrived; // every event, before the engine acts on it

private:
    struct State;

    void resize(Size screen);
    void pointAt(const input::Pointer& pointer);
    void turnWheel(const input::Wheel& wheel);
    void setMinimised(bool minimised);
    void updateActivation();
    void handleEventsUntil(Duration time);
    void paintLayers(int width, int height);

    std::unique_ptr<State> state_;
};

Engine& engine();
bool hasEngine(); // for what may outlive it

} // namespace mirrowen
