// Measures whatever stands on the engine's stage. A benchmark builds its scene and hands it over here.
#pragma once

#include "engine/Engine.h"
#include "platform/Window.h"
#include "support/FakeDevice.h"
#include "support/StageDriver.h"

#include <functional>

namespace mirrowen::test {

class Report;

// An engine with no game on it.
struct EmptyStage {
    FakeDevice fake;
    Window window{{.title = "benchmark", .offscreen = true}};
    Engine engine{window};
    StageDriver driver{engine, fake.clock};
};

// Draws the stage and waits until the picture is finished.
void finishFrame();

// Runs some seconds of frames and reports cpu_ms_p99 (a frame's work before the OpenGL calls), frame_ms_p50 (the whole
// frame, finished) and the most draw_calls, under scenes.<name>. `beforeFrame`, given the frame's number, may play.
void measureScene(Report& report, const std::string& name, StageDriver& driver,
                  const std::function<void(int)>& beforeFrame = {});

} // namespace mirrowen::test
