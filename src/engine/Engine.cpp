// The engine's life, its loop and its activation. EngineInput.cpp and EngineDrawing.cpp have the rest.
#include "engine/Engine.h"

#include "engine/EngineState.h"
#include "platform/Desktop.h"
#include "platform/Window.h"

#include <malloc.h>

namespace mirrowen {

namespace {

constexpr Duration kMinimisedTick = toDuration(0.1);
constexpr int kMappedAlone = 1 << 20; // bytes

Engine* current = nullptr;

} // namespace

Engine::Engine(Window& window)
{
    if (current)
        throw std::logic_error("there is an engine already");
    // Atlases are read into buffers of tens of megabytes, on several threads at once. Left to itself, the allocator
    // keeps such a buffer in one of its heaps once it is freed; mapped alone, it goes back when its texture is up.
    mallopt(M_MMAP_THRESHOLD, kMappedAlone);
    state_ = std::make_unique<State>(window);
    const Window::Area area = window.screenArea();
    resize({static_cast<double>(area.width), static_cast<double>(area.height)});
    current = this;
}

Engine::~Engine()
{
    // Nodes may use the engine as they leave the stage and as they die.
    state_->touches.clear();
    while (!stage().children().empty() || !plain().children().empty()) {
        stage().removeChildren();
        plain().removeChildren();
    }
    current = nullptr;
}

Node& Engine::stage()
{
    return state_->stage;
}

Node& Engine::plain()
{
    return state_->plain;
}

Size Engine::screenSize() const
{
    return state_->screen;
}

Window& Engine::window()
{
    return state_->window;
}

Tweens& Engine::tweens()
{
    return state_->tweens;
}

void Engine::run()
{
    while (!device().desktop.quitRequested()) {
        update();
        if (!state_->minimised) {
            render();
            window().present();
        }
        handleEventsUntil(state_->minimised ? device().scheduler.now() + kMinimisedTick
                                            : state_->frameClock.nextFrameAt());
    }
}

// This wait is what paces the game; the monitor's own beat, where there is one, only shortens it.
void Engine::handleEventsUntil(Duration time)
{
    while (!device().desktop.quitRequested()) {
        const Duration left = std::max(time - device().clock.runningTime(), Duration::zero());
        if (const auto event = window().nextEvent(std::chrono::ceil<std::chrono::milliseconds>(left)))
            handle(*event);
        else if (device().clock.runningTime() >= time)
            return;
    }
}

void Engine::update()
{
    device().tick([this] { tweens().advance(); });
    for (int due = state_->frameClock.takeDue(device().scheduler.now()); due > 0; --due) {
        state_->touches.deliverMoves();
        if (active())
            state_->stage.runFrame();
        state_->plain.runFrame();
    }
}

void Engine::deactivate()
{
    ++state_->covers;
    updateActivation();
}

void Engine::activate()
{
    state_->covers = std::max(state_->covers - 1, 0);
    updateActivation();
}

bool Engine::active() const
{
    return state_->active;
}

void Engine::setMinimised(bool minimised)
{
    state_->minimised = minimised;
    if (minimised)
        state_->touches.cancel(plain());
    updateActivation();
}

void Engine::updateActivation()
{
    const auto free = [this] { return !state_->minimised && state_->covers == 0; };
    if (!free())
        state_->touches.cancel(stage());

    // Asked afresh, because a touch's last handler may have changed the answer.
    if (free() == state_->active)
        return;
    state_->active = free();
    (state_->active ? activated : deactivated).emit();
}

Engine& engine()
{
    if (!current)
        throw std::logic_error("there is no engine");
    return *current;
}

bool hasEngine()
{
    return current != nullptr;
}

} // namespace mirrowen
