// What the engine does with the window's events.
#include "engine/EngineState.h"
#include "platform/Desktop.h"

namespace mirrowen {

void Engine::handle(const InputEvent& event)
{
    // The key that closes whatever covers the game must not reach the game as well.
    const bool wasActive = active();
    // Cleared for each event and read straight after the listeners have run, so consumeInput() has
    // an effect only from within inputArrived.
    state_->inputConsumed = false;
    inputArrived.emit(event);
    if (state_->inputConsumed)
        return;

    // A Back key that comes while the game is held back fails its test, matches none of the later
    // ones and is dropped.
    if (const auto* pointer = std::get_if<input::Pointer>(&event))
        pointAt(*pointer);
    else if (const auto* wheel = std::get_if<input::Wheel>(&event))
        turnWheel(*wheel);
    else if (const auto* key = std::get_if<input::Key>(&event); key && key->code == input::Key::Back && wasActive)
        backKey.emit();
    else if (const auto* activation = std::get_if<input::Activation>(&event))
        setMinimised(!activation->active);
    else if (const auto* size = std::get_if<input::Resize>(&event))
        resize({static_cast<double>(size->width), static_cast<double>(size->height)});
    else if (std::holds_alternative<input::Close>(event))
        device().desktop.quit();
}

void Engine::consumeInput()
{
    state_->inputConsumed = true;
}

Node* Engine::hitTest(Point stagePoint, Reach reach)
{
    // The right and bottom edges are outside: a point with x 480 hits nothing.
    if (!kStageRect.contains(stagePoint))
        return nullptr;
    // The plain layer lies on top, so it is asked first, and it answers even while the game is
    // deactivated. The stage answers only while active.
    if (Node* hit = plain().hitTest(plain().stageToLocal(stagePoint), reach))
        return hit;
    return active() ? stage().hitTest(stage().stageToLocal(stagePoint), reach) : nullptr;
}

void Engine::pointAt(const input::Pointer& pointer)
{
    TouchDispatcher& touches = state_->touches;
    // The plain layer's scale turns screen pixels into stage units: on a screen 960 wide, pixel
    // 300 becomes 150.
    const Point position = plain().localToStage({pointer.x, pointer.y});
    // Only a beginning touch looks for a target. Ends and moves go by the pointer's id, so a
    // finger that slides off its node, or off the stage, is still followed.
    if (pointer.phase == TouchPhase::Ended)
        touches.end(pointer.id, position);
    else if (pointer.phase != TouchPhase::Began)
        touches.move(pointer.id, position);
    else if (Node* target = hitTest(position))
        touches.begin(pointer.id, position, *target);
    else if (active() && stage().touchable() && kStageRect.contains(position))
        touches.begin(pointer.id, position, stage()); // so that a listener on the stage hears every touch
}

void Engine::turnWheel(const input::Wheel& wheel)
{
    const Point position = plain().localToStage({wheel.x, wheel.y});
    // Unlike a touch, a wheel turn over nothing that takes it is dropped, with no fallback to the
    // stage.
    if (Node* target = hitTest(position, Reach::Wheel))
        target->dispatch(WheelEvent(position, wheel.notches));
}

void Engine::resize(Size screen)
{
    // Kept to at least 1, because a size of 0 would make the divisions below infinite.
    state_->screen = {std::max(screen.width, 1.0), std::max(screen.height, 1.0)};
    plain().setScaleX(kStageWidth / state_->screen.width);
    plain().setScaleY(kStageHeight / state_->screen.height);
    // Sent last, so that listeners find the new size and scale in place.
    resized.emit();
}

} // namespace mirrowen
