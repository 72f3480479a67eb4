// Checks that the town's baked pack holds every look that the map and the popups ask for.
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "support/EngineFixture.h"

#include <fmt/core.h>

#include <map>

namespace mirrowen::test {
namespace {

// Builds the 49 names expected of "townAni": 6 fixed ones, 16 from H1 to S4, and 27 from D00 to
// D82.
std::vector<std::string> stillPoses()
{
    std::vector<std::string> poses{"E", "N", "C", "C0", "E0", "E1"};
    for (const char habitat : {'H', 'L', 'W', 'S'})
        for (int size = 1; size <= 4; ++size)
            poses.push_back(fmt::format("{}{}", habitat, size));
    for (int kind = 0; kind <= 8; ++kind)
        for (int stage = 0; stage <= 2; ++stage)
            poses.push_back(fmt::format("D{}{}", kind, stage));
    return poses;
}

using TownPackTest = EngineFixture;

TEST_F(TownPackTest, HoldsEveryLookAndDrawsThemAllInOneCall)
{
    const std::filesystem::path assets = MIRROWEN_ASSET_DIR;
    SkeletonFactory factory;
    factory.addPack(assets / "TownAniS.xml", assets / "TownAniX.xml");

    std::map<std::string, std::vector<std::string>> looks{{"townAni", stillPoses()}};
    for (const char* building : {"shopAni", "contestAni", "feed0Ani", "feed1Ani"})
        looks[building] = {"E", "a1"};
    for (const char* decoration : {"decoAniA", "decoAniB", "decoAniC", "decoAniD", "decoAniE"})
        looks[decoration] = {"E", "a1", "a2", "a3"};

    // Each armature stays on the stage, so by the end all 77 looks are there together: 49 still
    // poses, 4 times 2 and 5 times 4.
    for (const auto& [skeleton, animations] : looks) {
        for (const auto& animation : animations) {
            SCOPED_TRACE(fmt::format("{} {}", skeleton, animation));
            auto& building = stage.place<Armature>({240, 400}, factory, skeleton);
            // Ends the test on a missing name, before the lookup below is dereferenced.
            ASSERT_TRUE(building.hasAnimation(animation));
            building.stopAt(animation);
            // Holds both ways: "a1" must loop, while a pose such as "E" must not.
            EXPECT_EQ(building.data().findAnimation(animation)->loops, animation.starts_with('a'));
        }
    }
    // Counted only after the loops, since one call must cover the whole pile; a look that broke
    // the batch would raise the number.
    EXPECT_EQ(engine.countDrawCalls(), 1);
}

} // namespace
} // namespace mirrowen::test
