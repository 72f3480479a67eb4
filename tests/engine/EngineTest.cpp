/*
 * Checks how the engine keeps time, when it pauses, how its loop waits and what its end leaves
 * behind. The FrameClock tests hand in times directly, and the tests on the fixture step through
 * frames with advance and advanceFrames. The loop test puts real time behind the device's clock,
 * because run() does its own waiting. The last test builds its engine in an inner block, so that
 * it can look at what remains afterwards.
 */
#include "engine/FrameClock.h"
#include "engine/display/Image.h"
#include "engine/display/ScreenFit.h"
#include "support/EngineFixture.h"

#include <chrono>

namespace mirrowen::test {
namespace {

using Running = EngineFixture;

TEST(FrameClock, EveryStepOfASixtiethIsOneFrameHoweverItWasRounded)
{
    // A sixtieth of a second is 16,666.67 microseconds, so a caller's step is rounded down or up.
    // Over 100,000 steps the short one falls about 66,667 microseconds behind, which is four
    // frames, yet every step must still count as exactly one.
    for (const Duration step : {Duration(16'666), Duration(16'667)}) {
        FrameClock clock({});
        Duration now(16'000);
        // 16,000 microseconds are less than a sixtieth, so no frame is due yet.
        ASSERT_EQ(clock.takeDue(now), 0);
        for (int i = 0; i < 100'000; ++i)
            ASSERT_EQ(clock.takeDue(now += step), 1) << step.count() << " at step " << i;
    }
}

TEST(FrameClock, KeepsSixtyASecondOnAnyMonitorAndForgivesAStall)
{
    for (const int hertz : {30, 50, 75, 144}) {
        FrameClock clock({});
        int frames = 0;
        // Ten seconds of beats must add up to 600 frames, whether a beat brings two of them, as at
        // 30 hertz, or often none, as at 144.
        for (int beat = 1; beat <= 10 * hertz; ++beat)
            frames += clock.takeDue(toDuration(static_cast<double>(beat) / hertz));
        EXPECT_EQ(frames, 600) << hertz;

        // A jump of months yields only the permitted maximum. The rest is dropped and not owed:
        // nothing is due until nextFrameAt, and then a single frame.
        EXPECT_EQ(clock.takeDue(toDuration(1e7 + 0.001)), FrameClock::kMostFramesAtOnce);
        EXPECT_EQ(clock.takeDue(clock.nextFrameAt() - Duration(1)), 0);
        EXPECT_EQ(clock.takeDue(clock.nextFrameAt()), 1);
    }
}

TEST_F(Running, OnlyTheStagesFramesStopWhileDeactivated)
{
    int stageFrames = 0;
    int plainFrames = 0;
    bool called = false;
    stage.onFrame(owner, [&] { ++stageFrames; });
    engine.plain().onFrame(owner, [&] { ++plainFrames; });
    Node& node = stage.add();
    node.tween(0.5).x(100);
    node.after(0.5, [&] { called = true; });

    engine.deactivate();
    advance(1);
    engine.activate();
    advanceFrames(1);
    // The second spent deactivated gives the stage no frames, and the one after it gives one. The
    // plain tree gets all 60 and that one.
    EXPECT_EQ(stageFrames, 1);
    EXPECT_EQ(plainFrames, 61);
    // The half-second tween and the timer are both done after a single stage frame, so neither of
    // them counts the stage's frames.
    EXPECT_EQ(node.x(), 100);
    EXPECT_TRUE(called);
}

TEST_F(Running, TheWindowAndCoversNestAndOnlyRealChangesAreTold)
{
    std::string log;
    engine.deactivated.connect(owner, [&] { log += "off "; });
    engine.activated.connect(owner, [&] { log += "on "; });
    engine.backKey.connect(owner, [&] { log += "back "; });

    // The engine is active already, so this tells nobody anything. Then the reasons to be off go
    // 1, 2, 1, 2, 1: never back to none, so "off" is told once and "on" not at all.
    engine.handle(input::Activation{true});
    engine.deactivate();
    engine.handle(input::Activation{false});
    engine.handle(input::Activation{true});
    engine.deactivate();
    engine.activate();
    EXPECT_EQ(log, "off ");

    // inputArrived is told before the key is acted on, so this handler lifts the last cover while
    // the key is still on its way.
    const Handle closing = engine.inputArrived.connect(owner, [&](const InputEvent&) { engine.activate(); });
    engine.handle(input::Key{input::Key::Back});
    EXPECT_EQ(log, "off on ") << "the key that closed the cover went on to the game";
    // Left connected, it would call activate() again for each later key.
    closing.cancel();
    engine.handle(input::Key{input::Key::Enter});
    engine.handle(input::Key{input::Key::Back});
    EXPECT_EQ(log, "off on back ");
}

TEST_F(Running, OnlyADescriptionThatSaysSoftwareIsNotHardware)
{
    // llvmpipe draws on the processor, but only the wording of the description decides, and this
    // one does not say software.
    engine.overrideRendererDescription("llvmpipe (LLVM 15)");
    EXPECT_TRUE(engine.hardwareRendering());
    engine.overrideRendererDescription("Software Rasterizer");
    EXPECT_FALSE(engine.hardwareRendering());
}

TEST(EngineLoop, WaitsForTheClockAndEndsWhenTheWindowIsClosed)
{
    // Counts the loop's turns: the device is polled once in each.
    struct CountingHttp : FakeHttp {
        void poll() override { ++polls; }
        int polls = 0;
    };
    // Runs by itself, unlike a clock moved by hand, since the loop has to see time pass while it
    // waits.
    struct RealTime : ManualClock {
        Duration runningTime() const override
        {
            return std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start);
        }
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    };

    // A shown window may turn 60 times a second and a hidden one 10. Over 0.3 seconds, with four
    // turns to spare, that allows about 22 and 7.
    for (const auto& [shown, turnsPerSecond] : {std::pair{true, 60}, {false, 10}}) {
        RealTime clock;
        ScriptedRandom random;
        MemoryStorage storage;
        CountingHttp http;
        FakeAudio audio;
        FakeDesktop desktop;
        Device device({clock, random, storage, http, audio, desktop, {}});
        Window window({.title = "loop", .offscreen = true});
        Engine engine(window);
        // Empties the queue of events from the window's opening, so that none of them can undo the
        // activation set below.
        while (window.nextEvent()) {
        }

        engine.handle(input::Activation{shown});
        device.tick();
        const Duration start = clock.runningTime();
        // Ends run() in both cases, as a timer on the stage also fires while the engine is
        // deactivated.
        engine.stage().after(0.3, [&] { engine.handle(input::Close{}); });
        engine.run();

        // Only an upper limit: a busy machine makes fewer turns, never more.
        EXPECT_LE(http.polls, toSeconds(clock.runningTime() - start) * turnsPerSecond + 4) << shown;
    }
}

TEST(EngineLifetime, TheTreesGoFirstAndWhatIsStillHeldOutlivesIt)
{
    // Notes in its destructor whether it can still reach the engine, which shows that the stage is
    // taken down while the engine is there.
    struct Leaver : Node {
        explicit Leaver(bool& engineSeen) : seen(engineSeen) {}
        ~Leaver() override { seen = hasEngine(); }
        bool& seen;
    };

    std::shared_ptr<Node> survivor;
    bool engineSeen = false;
    {
        // Locals are destroyed in reverse order, so the engine goes before the window and the
        // device it uses.
        FakeDevice fake;
        Window window({.title = "brief", .offscreen = true});
        Engine engine(window);
        // Shares ownership of a node in the plain tree, which keeps it alive after the engine has
        // gone.
        survivor = engine.plain().add<ScreenFit>().shared_from_this();
        // The tween lasts a second and no time passes here, so it is still unfinished when the
        // engine ends.
        survivor->add<Image>(solidFrame(4, 4, kWhite)).tween(1).x(5);
        engine.stage().add<Leaver>(engineSeen).place<Image>({50, 50}, solidFrame(4, 4, kWhite));
        // Lands on the 4 by 4 image at {50, 50} and never ends, so the trees go in the middle of a
        // touch.
        engine.handle(input::Pointer{0, TouchPhase::Began, 51, 51});
        engine.render();
    }
    EXPECT_TRUE(engineSeen);
    EXPECT_FALSE(survivor->onStage());
    // Must do no harm with no engine left. Once the survivor is released too, no node may remain.
    survivor->cancelTweens();
    survivor.reset();
    EXPECT_EQ(Node::livingCount(), 0u);
}

} // namespace
} // namespace mirrowen::test
