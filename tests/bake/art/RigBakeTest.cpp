/*
 * Reads small rigs from SVG text and checks their bones, poses, drawings and error messages.
 * read() parses a rig into pack_, and shot() names a moment of one of its animations, from which a
 * test takes a pose or fills a Scene. Both hand out references into pack_, so what they return is
 * good until the next read().
 */
#include "bake/common/Files.h"
#include "bake/rig/RigReader.h"
#include "bake/rig/Scene.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace mirrowen::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class RigBakeTest : public testing::Test {
protected:
    const SkeletonData& read(const std::string& body, const std::string& shapes = {})
    {
        writeFile(folder_ / "a.svg",
                  "<svg inherit='yes'>" + shapes + "\n<rig name='r' w='100' h='100'>" + body + "</rig></svg>");
        pack_ = {};
        readRigs(Element(SourceFile(folder_ / "a.svg")), pack_);
        return pack_.find("r")->skeleton;
    }

    Shot shot(const char* animation, double time = 0) const { return {pack_.find("r"), animation, time}; }

    test::TempFolder folder_;
    RigPack pack_;
};

TEST_F(RigBakeTest, KeysMeanWhatTheDocsSay)
{
    // Key places are percentages of the 2 seconds: the key of '50:8/linear' is at 1 s, so 0.5 s is
    // half way to 8. '30~8' swings by 8 about 30 and reaches 38 after a quarter. With stagger='25'
    // the second bone 'b' runs 25 % late, so at 1 s it has gone a quarter of the way, to 2. The
    // last case adds two moves, 3 + 4.
    const struct {
        const char* move;
        double time, x;
    } cases[] = {
        {"x='12'", 1.3, 12},
        {"x='0 -20 0' ease='linear'", 1.5, -10},
        {"x='50:8/linear'", 0.5, 4},
        {"x='50:8/linear'", 1.9, 8},
        {"x='0 8/in'", 1, 2},
        {"x='1 50:8/jump'", 0.99, 1},
        {"x='30~8'", 0.5, 38},
        {"x='~8' times='2' lag='50'", 0.25, -8},
        {"x='0 8' ease='linear' stagger='25'", 1, 2},
        {"x='3'/><move bone='b' x='4'", 0, 7},
    };
    for (const auto& [move, time, x] : cases) {
        // No bone here is called 'tail': the question mark lets a move name one that may be
        // absent.
        read(std::string("<bone name='b'/><bone name='b'/><animation name='a' seconds='2'><move bone='b tail?' ") +
             move + "/></animation>");
        EXPECT_NEAR(shot("a", time).pose().back().shift.x, x, 1e-9) << move;
    }
}

TEST_F(RigBakeTest, BonesTurnAboutTheirJointsInsidePlacedGroups)
{
    read(R"(<g x="100" flip="x"><bone name="arm" joint="10 0"><bone name="hand" joint="30 0"/></bone></g>
            <animation name="a"><move bone="arm" rotate="90" squash="50"/></animation>)");
    // The hand is 20 from the arm's joint. The squash stretches that to 30 and the turn points it
    // down, to (10, 30) in the group; flip and shift then make x 100 - 10 = 90.
    const Point hand = *shot("a").placeOf("hand") * Point{};
    EXPECT_NEAR(hand.x, 90, 1e-9);
    EXPECT_NEAR(hand.y, 30, 1e-9);
}

TEST_F(RigBakeTest, DrawingsKeepTheirOrderAndAreStoredOnce)
{
    const auto& rig = read(R"(<circle r="1"/><bone name="b"><circle r="2"/></bone><circle r="1"/>)");
    ASSERT_EQ(rig.bones.size(), 3);
    EXPECT_EQ(pack_.pictures().size(), 2);
    // The circle after the bone has an entry of its own, to keep its place in the order, but
    // shares the first circle's stored picture, as their markup is the same.
    EXPECT_EQ(rig.bones[2].pictures, rig.bones[0].pictures);
    EXPECT_NE(rig.bones[1].pictures, rig.bones[0].pictures);
}

TEST_F(RigBakeTest, ASceneShowsTheChildPoseAskedFor)
{
    read(
        R"(<bone name="lid"><rig><pose name="p"><circle r="11"/></pose><pose name="q"><circle r="22"/></pose></rig></bone>)");
    Shot held = shot("");
    held.childPoses["lid"] = "q";
    Scene scene(pack_);
    scene.add(held);
    EXPECT_THAT(scene.markup(), AllOf(HasSubstr("r=\"22\""), Not(HasSubstr("r=\"11\""))));
}

TEST_F(RigBakeTest, ASceneLeavesOutWhatIsScaledToNothing)
{
    // A scale of .00001 counts as nothing too, and the inner bone must go with the outer.
    for (const std::string move : {"scale='0'", "scale-x='0' rotate='30'", "scale='.00001'"}) {
        read(R"(<circle r="11"/><bone name="b"><circle r="22"/><bone name="c"><circle r="22"/></bone></bone>
                <animation name="a"><move bone="b" )" +
             move + "/></animation>");
        Scene scene(pack_);
        scene.add(shot("a"));
        EXPECT_THAT(scene.markup(), AllOf(HasSubstr("r=\"11\""), Not(HasSubstr("r=\"22\"")))) << move;
    }
}

TEST_F(RigBakeTest, PartsFillNamedSlotsWithTheSlotsVariables)
{
    read(
        R"(<beast size="7"><part name="ear"><circle r="{size * side}"/></part></beast>)",
        R"(<shape name="beast" size="?" parts="ear tail"><head side="2"/><slot name="tail"><circle r="5"/></slot></shape>
            <shape name="head" side="?"><slot name="ear"><circle r="99"/></slot></shape>)");
    // The ear sees size 7 from the beast and side 2 from the head, so its r is 14. It replaces the
    // slot's 99, while the unfilled tail keeps its 5.
    EXPECT_THAT(pack_.pictures().at(0).markup,
                AllOf(HasSubstr("r=\"14\""), HasSubstr("r=\"5\""), Not(HasSubstr("r=\"99\""))));
}

TEST_F(RigBakeTest, ABrokenRigNamesItsLine)
{
    const auto moving = [](const std::string& move) {
        return "<animation name='a' seconds='1'><move " + move + "/></animation>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {moving("bone='leg' x='1'"), "no bone 'leg'"},
        {moving("bone='root' x='60:1 40:2'"), "in order"},
        {moving("bone='root' x='1 2/wobbly'"), "unknown ease"},
        {moving("bone='root' look='open'"), "no look 'open'"},
        {"<animation name='a'><move bone='root' x='1 2'/></animation>", "needs 'seconds'"},
        {"<circle r='1'/><pose name='p'/>", "come first"},
        {"<g fill='red'><bone name='b'/></g>", "cannot take 'fill'"},
        {"<bone name='b'><rig play='a'/></bone>", "no animation 'a'"},
        {"<beast><part name='eer'/></beast>", "no part 'eer'"},
    };
    for (const auto& broken : cases)
        EXPECT_THAT([&] { read(broken.first, "<shape name='beast' parts='ear'/>"); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("a.svg:2"), HasSubstr(broken.second))));
}

} // namespace
} // namespace mirrowen::bake
