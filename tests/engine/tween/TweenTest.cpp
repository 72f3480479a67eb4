/*
 * Checks the easing curves by known values, then runs tweens on stage nodes by advancing the
 * engine. The tests cover what happens where tweens meet: several on one property, one that waits
 * for another, calls due at the same moment, and owners that disappear before the end.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace mirrowen::test {
namespace {

using TweenTest = EngineFixture;

TEST(EaseTest, CurvesPassThroughKnownPoints)
{
    struct Case {
        Ease ease;
        double time, value;
    };
    // Easy to check by hand: QuadOut is 1 - 0.5² = 0.75, CircOut is √(1 - 0.6²) = 0.8, and BackOut
    // passes 1 before it settles. The bounce touches 1 at 1 / 2.75, and the next two rows are the
    // low points of its rebounds.
    for (const Case& c : std::initializer_list<Case>{
             {Ease::Linear, 0.3, 0.3},
             {Ease::QuadOut, 0.5, 0.75},
             {Ease::QuadInOut, 0.25, 0.125},
             {Ease::CubicIn, 0.5, 0.125},
             {Ease::CircOut, 0.4, 0.8},
             {Ease::BackOut, 0.5, 1.0877},
             {Ease::BounceOut, 1 / 2.75, 1},
             {Ease::BounceOut, 1.5 / 2.75, 0.75},
             {Ease::BounceOut, 2.25 / 2.75, 0.9375},
             {Ease::ElasticOut, 0.15, 1.3536},
         })
        EXPECT_NEAR(eased(c.ease, c.time), c.value, 1e-4) << "curve " << static_cast<int>(c.ease) << " at " << c.time;
}

TEST_F(TweenTest, EndsExactlyAndBeforeACallOfTheSameLength)
{
    Node& node = stage.add();
    std::string order;
    // Registered before the tween on purpose, yet due after it: the call must find x at exactly
    // 100.
    node.after(0.5, [&] { order += node.x() == 100 ? "call" : "early call"; });
    node.tween(0.5).x(100).onComplete([&] { order += "tween "; });

    advance(0.25);
    // Without a chosen ease the tween slows down, reaching 75 and not 50 at half time.
    EXPECT_NEAR(node.x(), 75, 0.01);
    advance(0.25);
    EXPECT_EQ(order, "tween call");
    EXPECT_EQ(engine.tweens().activeCount(), 0U);
}

TEST_F(TweenTest, ANewTweenTakesOverOnlyItsOwnPropertiesFromTheShownValue)
{
    Node& node = stage.add();
    int completions = 0;
    node.tween(1).x(100).y(100).ease(Ease::Linear).onComplete([&] { completions += 1; });
    node.tween(1).alpha(0).onComplete([&] { completions += 10; });
    advance(0.5);

    // Takes x at 50 and alpha from the tweens above. The first still has y, so it arrives and
    // counts 1. The second has nothing left and must not add its 10.
    node.tween(1).x(0).alpha(1).ease(Ease::Linear);
    advance(0.5);
    EXPECT_NEAR(node.x(), 25, 0.01);
    EXPECT_EQ(node.y(), 100);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ADelayedTweenLetsTheOneBeforeItArrive)
{
    Node& node = stage.add();
    bool arrived = false;
    node.tween(0.2).x(100).onComplete([&] { arrived = true; });
    // The delay also puts off taking over x, so the first tween arrives at 100. At 0.3 s this one
    // is halfway back.
    node.tween(0.2).x(0).delay(0.2).ease(Ease::Linear);

    advance(0.3);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(node.x(), 50, 0.01);
}

TEST_F(TweenTest, ABezierPathBendsTowardsItsControlPoint)
{
    Node& node = stage.add();
    // The node starts at (0, 0), so halfway the curve is at 0.5 * (50, -100) + 0.25 * (100, 0) =
    // (50, -50).
    node.tween(1).bezier({{50, -100}, {100, 0}}).ease(Ease::Linear);
    advance(0.5);
    EXPECT_NEAR(node.x(), 50, 0.01);
    EXPECT_NEAR(node.y(), -50, 0.01);
    advance(0.5);
    EXPECT_EQ(node.position(), (Point{100, 0}));
}

TEST_F(TweenTest, EndsWithItsOwnerItsHandleOrACancel)
{
    int completions = 0;
    const auto start = [&](Node& node) { return node.tween(0.2).x(9).onComplete([&] { ++completions; }).handle(); };
    Node& removed = stage.add();
    Node& cancelled = stage.add();
    Node& released = stage.add();
    start(removed);
    start(cancelled);
    start(released);
    start(stage.add()).cancel();
    // This node stays, but the handler is tied to another one and goes when that is removed.
    stage.add().tween(0.2).x(9).onComplete(removed, [&] { ++completions; });
    advance(0.1);

    removed.removeFromParent();
    cancelled.cancelTweens();
    released.releaseOwned();
    advance(0.2);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ANodeMayRemoveItselfOnCompletionWhileTheGameIsDeactivated)
{
    Node& node = stage.add();
    // Turns false once the node is destroyed.
    const Ref<Node> watch = node;
    node.tween(0.1).alpha(0).onComplete([&node] {
        node.removeFromParent();
        node.setX(1); // still alive until the handler returns
    });
    engine.deactivate();
    advance(0.1);
    EXPECT_FALSE(watch);
}

} // namespace
} // namespace mirrowen::test
