/*
 * Plays a scene frame by frame and boils its times down to three figures. Each turn lets the
 * caller act, moves the scene on by one frame, counts the draw calls and then draws. Processor
 * time is read before the drawing, while the frame time joins the update to the finished drawing.
 */
#include "bench/Scenes.h"

#include "bench/Report.h"

#include <GLES2/gl2.h>

#include <ctime>

namespace mirrowen::test {

namespace {

constexpr int kMeasuredFrames = 300;

// This thread's own time, which other programs on the machine do not add to.
double cpuMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

void finishFrame()
{
    engine().render();
    // OpenGL may only queue the drawing, and a stopwatch would then stop too early.
    glFinish();
}

void measureScene(Report& report, const std::string& name, StageDriver& driver,
                  const std::function<void(int)>& beforeFrame)
{
    finishFrame(); // uploads the textures and builds the shaders

    std::vector<double> cpuTimes;
    std::vector<double> frameTimes;
    std::size_t drawCalls = 0;
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
        const double cpuBefore = cpuMilliseconds();
        // Work done here counts in the processor time but not in the frame time, whose stopwatch
        // starts after it.
        if (beforeFrame)
            beforeFrame(frame);
        const double updateTime = millisecondsOf([&] { driver.waitFrames(1); });
        // Keeps the highest count of all the frames. The counting stands outside the frame time.
        drawCalls = std::max(drawCalls, engine().countDrawCalls());
        cpuTimes.push_back(cpuMilliseconds() - cpuBefore);
        frameTimes.push_back(updateTime + millisecondsOf(finishFrame));
    }
    report.set({"scenes", name, "cpu_ms_p99"}, percentile(cpuTimes, 99));
    report.set({"scenes", name, "frame_ms_p50"}, percentile(frameTimes, 50));
    report.set({"scenes", name, "draw_calls"}, static_cast<double>(drawCalls));
}

} // namespace mirrowen::test
