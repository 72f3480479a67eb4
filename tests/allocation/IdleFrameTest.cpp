/*
 * Counts heap allocations by replacing the global operator new and delete, and checks that running
 * frames make none. Both tests first build their scene, then read the counter before and after
 * stepping it, so setup is not charged. The first test steps a mixed stage through the engine and
 * forgives its first frame; the second steps a skeleton through the shared animation clock and
 * forgives nothing.
 */
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Polygon.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/text/TextField.h"
#include "support/EngineFixture.h"

#include <cstdlib>

namespace {

// Per thread, so that allocations made by other threads do not disturb a test's count.
thread_local std::size_t allocations = 0;

} // namespace

// Out of line, or the optimiser sees malloc and free where it expects new and delete.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace mirrowen::test {
namespace {

using IdleFrame = EngineFixture;

TEST_F(IdleFrame, AllocatesNothing)
{
    Node& group = stage.add();
    group.setClipRect(Rect{0, 0, 300, 300});
    group.add<Image>(solidFrame(10, 10, kWhite, "a name too long to be kept inside a string")).setSaturation(-1);
    group.add<Polygon>(50, 6);
    group.add<TextField>(100, 30, "a text too long to be kept inside a string", TextStyle{});
    group.onFrame(owner, [&] { group.sortChildren([](const Node& a, const Node& b) { return a.y() < b.y(); }); });
    group.after(60, [] {});
    stage.place<Button>({100, 100}, solidFrame(50, 50, kWhite));
    down({120, 120});

    const auto allocationsOfAFrame = [&] {
        const std::size_t before = allocations;
        advanceFrames(1);
        engine.countDrawCalls(); // all of a frame but the OpenGL calls, whose driver is not ours to answer for
        return allocations - before;
    };
    // The first frame may allocate, and must: this proves that the counter sees the engine's
    // allocations, without which the zero below would mean nothing.
    EXPECT_GT(allocationsOfAFrame(), 0u);
    EXPECT_EQ(allocationsOfAFrame(), 0u);
}

using AnimatedFrame = EngineFixture;

TEST_F(AnimatedFrame, AllocatesNothingThroughLabelsEndsAndChangesOfAnimation)
{
    SkeletonFactory factory;
    factory.addPack(MIRROWEN_ASSET_DIR "/AnimalS_ACH01.xml", MIRROWEN_ASSET_DIR "/AnimalX_ACH01.xml");
    auto& cat = stage.place<Armature>({240, 400}, factory, "ACH01");
    // Both handlers run inside the measured frames, so switching the face and starting the next
    // animation must not allocate either.
    cat.labelReached.connect(owner, [&](auto&, auto&) { cat.childArmature("face").stopAt("good"); });
    cat.completed.connect(owner, [&](auto&) { cat.play("move"); });
    AnimationClock::shared().add(cat);
    cat.play("act");

    const std::size_t before = allocations;
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame)
        AnimationClock::shared().advance();
    EXPECT_EQ(allocations, before);
    // Shows that "act" ended within the measured frames and its handler ran, so the change of
    // animation was counted.
    EXPECT_EQ(cat.animation(), "move");
}

} // namespace
} // namespace mirrowen::test
