/*
 * Checks when two bodies count as closing in on each other, and how a bounce shares out their
 * speeds.
 */
#include "game/contest/Collision.h"

#include <gtest/gtest.h>

namespace mirrowen::test {
namespace {

TEST(ContestBounce, ReflectsAlongTheNormalAndKeepsTheRest)
{
    // The normal is (0.6, 0.8). The first body closes at 3 and slides past at 1.
    ContestBody a{{0, 0}, {1, 3}, 50, 50};
    ContestBody b{{30, 40}, {0, 0}, 50, 50};
    const auto normal = closingNormal(a, b);
    ASSERT_TRUE(normal);
    bounce(a, b, *normal);
    // Along the normal, 3 and 0 become -3.75 and 6.75: they part at 3.5 times the closing speed,
    // and the sum stays 3.
    EXPECT_NEAR((a.velocity - Point{-3.05, -2.4}).length(), 0, 1e-12);
    EXPECT_NEAR((b.velocity - Point{4.05, 5.4}).length(), 0, 1e-12);
    EXPECT_FALSE(closingNormal(a, b)) << "they are parting";

    ContestBody runner{{0, 0}, {3, 0}, 50, 50};
    ContestBody hurdle{{45.1, 0}, {0, 0}, 40, 1000};
    // Contact starts at half the summed sizes, (50 + 40) / 2 = 45, so 45.1 is still apart.
    EXPECT_FALSE(closingNormal(runner, hurdle));
    EXPECT_FALSE(closingNormal(runner, {runner.position, {}, 40, 1000})) << "one spot has no normal";
    hurdle.position.x = 45;
    bounce(runner, hurdle, closingNormal(runner, hurdle).value());
    EXPECT_NEAR(runner.velocity.x, -9.857, 1e-3);
    EXPECT_NEAR(hurdle.velocity.x, 0.643, 1e-3);
}

} // namespace
} // namespace mirrowen::test
