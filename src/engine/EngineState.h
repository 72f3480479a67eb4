// The Engine's private parts, for its own source files only.
#pragma once

#include "engine/Engine.h"
#include "engine/FrameClock.h"
#include "engine/display/TouchDispatcher.h"
#include "engine/display/TreeRoot.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "platform/Device.h"

namespace mirrowen {

struct Engine::State {
    explicit State(Window& shownIn) : window(shownIn) {}

    Window& window;
    Renderer renderer;
    std::string rendererDescription = Renderer::description();
    DrawList drawList;
    Tweens tweens{device().scheduler};
    FrameClock frameClock{device().clock.runningTime()};
    TreeRoot stage;
    TreeRoot plain; // scaled so that its children's pixels come out as stage coordinates
    TouchDispatcher touches;
    Size screen;

    bool inputConsumed = false;
    bool minimised = false;
    int covers = 0;
    bool active = true; // as last announced
};

} // namespace mirrowen
