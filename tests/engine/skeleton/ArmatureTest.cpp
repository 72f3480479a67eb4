/*
 * Plays small hand-written skeletons and checks the poses, the pixels and the order of the
 * reports. The fixture writes a picture, its layout and the skeletons to a temporary folder, loads
 * them as a pack and puts one figure on the stage and on the shared clock. The tests then start
 * animations and advance that clock, reading movement from where the hand bone is shown and
 * reports from one list of strings. Later tests change animations, clock membership and the stage
 * from inside handlers, while a clock step is still running.
 */
#include "engine/skeleton/Armature.h"

#include "engine/MissingAsset.h"
#include "engine/display/Image.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two squares of 10 units: a red one round the figure's origin and a green one round (20, 0).
constexpr const char* kLayout = R"(<TextureAtlas><Page image="T.png" width="20" height="10">
  <Frame name="red" x="0" y="0" width="10" height="10" frameWidth="10" frameHeight="10" pivotX="5" pivotY="5"/>
  <Frame name="green" x="10" y="0" width="10" height="10" frameWidth="10" frameHeight="10" pivotX="-15" pivotY="5"/>
</Page></TextureAtlas>)";

// Channels: 0 x, 2 rotation, 5 opacity, 6 picture. A key is its time, its value and its ease (0 linear, -1 jump).
constexpr const char* kSkeletons = R"(<skeletons>
  <skeleton name="figure">
    <bone name="trunk"><picture frame="red"/></bone>
    <bone name="hand" parent="0" x="20"><picture frame="green"/></bone>
    <bone name="glow" parent="0" picture="-1" additive="1" shiftX="-20"><picture frame="green"/></bone>
    <bone name="face" parent="0" y="-30" child="face" play="chew"/>
    <animation name="slide" duration="1">
      <track bone="0" channel="0" keys="0 0 0  1 60 0"/>
      <track bone="1" channel="5" keys="0 1 0  1 0.5 0"/>
      <label time="0" name="start"/><label time="0.5" name="half"/><label time="1" name="last"/>
    </animation>
    <animation name="sway" duration="1" loops="1">
      <track bone="0" channel="0" keys="0 0 0  0.5 10 0" period="0.5" lag="0.25"/>
      <label time="0.5" name="beat"/>
    </animation>
    <animation name="settle" duration="1" easeIn="0.2"/>
    <animation name="turned"><track bone="0" channel="2" keys="0 1.5707963 0"/></animation>
    <animation name="lit"><track bone="2" channel="6" keys="0 0 -1"/></animation>
  </skeleton>
  <skeleton name="face">
    <bone name="mouth" picture="2"><picture frame="red"/><picture frame="green"/><picture/></bone>
    <animation name="smile"><track bone="0" channel="6" keys="0 1 -1"/></animation>
    <animation name="chew" duration="1"><track bone="0" channel="6" keys="0 2 -1  0.5 0 -1"/></animation>
  </skeleton>
</skeletons>)";

class ArmatureTest : public EngineFixture {
protected:
    // The three files must be written before addPack() reads them, and the pack must be loaded
    // before makeFigure() builds from it. The page is red in its left half and green in its right,
    // matching the two frames of the layout.
    ArmatureTest()
    {
        Bitmap page = solidBitmap(20, 10, 0xff0000);
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x)
                page.at(x, y) = {0, 255, 0, 255};
        std::ofstream(folder / "T.png") << page.encodePng();
        std::ofstream(folder / "X.xml") << kLayout;
        std::ofstream(folder / "S.xml") << kSkeletons;
        factory.addPack(folder / "S.xml", folder / "X.xml");
        figure = makeFigure();
    }

    // Each figure made here reports into the same list, as "slide half" for a label and "slide
    // ended" for an end, without saying which figure it was. It also joins the clock at once, so a
    // test that makes several advances them together.
    Armature& makeFigure()
    {
        auto& made = stage.place<Armature>({100, 100}, factory, "figure");
        made.labelReached.connect(owner, [this](auto& label, auto& name) { events.push_back(name + " " + label); });
        made.completed.connect(owner, [this](auto& name) { events.push_back(name + " ended"); });
        clock.add(made);
        return made;
    }

    // How far the trunk has carried the hand to the right. The figure stands at x = 100 and the
    // hand's picture is centred 20 further on, so 120 is the resting place and gives 0.
    static double slid(const Armature& armature) { return armature.bone("hand").stageBounds().centre().x - 120; }

    TempFolder folder;
    SkeletonFactory factory;
    AnimationClock& clock = AnimationClock::shared();
    Ref<Armature> figure;
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, DrawsPosesAtOnceWithWhatItsBonesCarry)
{
    factory = {}; // an armature outlives its factory
    // The hand's own origin is at (120, 100), so this picture covers x from 130 to 134 and y from
    // 98 to 102, with (132, 100) in its middle.
    figure->bone("hand").attach<Image>(solidFrame(4, 4, 0x0000ff)).setPosition(10, -2);
    EXPECT_TRUE(hasColor(pixelAt(100, 100), 0xff0000));
    EXPECT_TRUE(hasColor(pixelAt(120, 100), 0x00ff00));
    EXPECT_TRUE(hasColor(pixelAt(132, 100), 0x0000ff));

    // The trunk turns by a quarter, which takes the hand from 20 right of the origin to 20 below
    // it, and the attached picture from 32 right to 32 below.
    figure->stopAt("turned");
    EXPECT_TRUE(hasColor(pixelAt(100, 120), 0x00ff00));
    EXPECT_TRUE(hasColor(pixelAt(100, 132), 0x0000ff));

    // The glow bone has no picture until this animation gives it number 0. Its shift of -20 lays
    // the green square over the red trunk, and adding the two colours makes yellow.
    figure->stopAt("lit");
    EXPECT_TRUE(hasColor(pixelAt(100, 100), 0xffff00));
}

TEST_F(ArmatureTest, PlaysOnceReportsInOrderAndKeepsItsLastPose)
{
    figure->play("slide");
    // Starting reports nothing by itself: even the label at time 0 waits for the next clock step.
    EXPECT_THAT(events, IsEmpty());
    // Sixty default steps make up the second that the animation lasts, so 59 stop just short of
    // the label "last" and of the end.
    for (int frame = 0; frame < 59; ++frame)
        clock.advance();
    EXPECT_THAT(events, ElementsAre("slide start", "slide half"));
    clock.advance();
    EXPECT_FALSE(figure->playing());
    // Time after the end adds no report and leaves the trunk at its last key, 60.
    clock.advance(5);
    EXPECT_THAT(events, ElementsAre("slide start", "slide half", "slide last", "slide ended"));
    EXPECT_NEAR(slid(*figure), 60, 1e-6);
}

TEST_F(ArmatureTest, LoopsAsDrawnOrAsTold)
{
    figure->play("sway");
    // The lag puts the track halfway through its period of 0.5 at the start, hence 5 of the 10
    // units.
    EXPECT_NEAR(slid(*figure), 5, 1e-6);
    clock.advance(2.6);
    // After two loops the time is 0.6, which the lag and the period turn into 0.35 on the track:
    // 0.35 / 0.5 * 10 = 7. The beats fell at 0.5, 1.5 and 2.5.
    EXPECT_NEAR(slid(*figure), 7, 1e-6);
    EXPECT_THAT(events, ElementsAre("sway beat", "sway beat", "sway beat"));

    events.clear();
    // The argument overrides the file both ways: "sway" is marked as looping and ends here after
    // one round, while "slide" is not and is made to loop below.
    figure->play("sway", Armature::Repeat::Once);
    clock.advance(2.6);
    EXPECT_THAT(events, ElementsAre("sway beat", "sway ended"));

    figure->play("slide", Armature::Repeat::Loop);
    clock.advance(1.5);
    // 1.5 s is halfway through the second round, so half of 60.
    EXPECT_NEAR(slid(*figure), 30, 1e-6);
}

TEST_F(ArmatureTest, MovesOnlyOnTheClockAndAtItsSpeed)
{
    // The figure joined in makeFigure(). Joining again must not move it twice a step: 0.1 s at
    // speed 2 is 0.2 of the way to 60, so 12 and not 24.
    clock.add(*figure);
    figure->play("slide");
    figure->setSpeed(2);
    clock.advance(0.1);
    EXPECT_NEAR(slid(*figure), 12, 1e-6);

    // Three steps follow that must each leave the hand at 12: one off the clock, one at speed 0
    // and one after stop().
    clock.remove(*figure);
    clock.advance(0.1);
    clock.add(*figure);
    figure->setSpeed(0);
    clock.advance(0.1);
    figure->setSpeed(1);
    figure->stop();
    clock.advance(0.1);
    EXPECT_NEAR(slid(*figure), 12, 1e-6);
}

TEST_F(ArmatureTest, EasesInFromThePoseShown)
{
    figure->play("slide");
    clock.advance(1);
    // This animation has no tracks, so its pose is the resting one, and the 60 units left by
    // "slide" fade out over its ease-in of 0.2 s.
    figure->play("settle");
    EXPECT_NEAR(slid(*figure), 60, 1e-6);
    clock.advance(0.1);
    // Half of the ease-in leaves a quarter of the distance, (1 - 0.5)² * 60 = 15, so the blend
    // slows towards its end.
    EXPECT_NEAR(slid(*figure), 15, 1e-6);
    clock.advance(0.1);
    EXPECT_NEAR(slid(*figure), 0, 1e-6);
}

TEST_F(ArmatureTest, ABonesOpacityIsTheGamesAndMultipliesTheAnimations)
{
    // With black behind the figure, opacity can be read from the colour: 0.5 from the tween times
    // 0.5 from the animation leaves a quarter of the green, 0x40. The trunk has moved by 60, which
    // puts the hand at 180.
    stage.addChildAt(std::make_shared<Image>(solidFrame(480, 800, kBlack)), 0);
    figure->bone("hand").tween(0.5).alpha(0.5);
    advance(0.5);
    figure->play("slide");
    clock.advance(1);
    EXPECT_TRUE(hasColor(pixelAt(180, 100), 0x004000));
}

TEST_F(ArmatureTest, AChildArmatureKeepsItsOwnAnimationOrPose)
{
    Armature& face = figure->childArmature("face");
    // The face starts "chew" by itself, and the first key chooses picture 2, the empty one. From
    // 0.5 s on it is picture 0, the red one.
    EXPECT_EQ(face.bone("mouth").picture(), nullptr);
    clock.advance(0.6); // the parent itself is not playing
    EXPECT_EQ(face.bone("mouth").picture()->name, "red");

    face.stopAt("smile");
    figure->play("sway");
    // At 0.75 s the sway's track is back at 0, so the trunk adds nothing and the bounds can be
    // compared exactly. The green square lies round (120, 100): the face bone's y of -30 does not
    // move the child.
    clock.advance(0.75);
    EXPECT_EQ(face.bone("mouth").stageBounds(), (Rect{115, 95, 10, 10}));
    EXPECT_EQ(face.bone("mouth").picture()->name, "green");
}

TEST_F(ArmatureTest, AHandlerThatStartsAnAnimationEndsTheOldOnesReports)
{
    // The step of one second also covers "slide last" and the end of "slide", but once the handler
    // has started "settle" neither may be reported.
    figure->labelReached.connect(owner, [&](auto& label, auto&) {
        if (label == "half")
            figure->play("settle");
    });
    // "settle" ends in the second step and the handler starts "sway", which is therefore the
    // animation playing when the step is over.
    figure->completed.connect(owner, [&](auto&) { figure->play("sway"); });
    figure->play("slide");
    clock.advance(1);
    clock.advance(1);
    EXPECT_THAT(events, ElementsAre("slide start", "slide half", "settle ended"));
    EXPECT_TRUE(figure->playing());
    EXPECT_EQ(figure->animation(), "sway");
}

TEST_F(ArmatureTest, HandlersMayLeaveAndJoinTheClock)
{
    Ref<Armature> newcomer;
    // During its first report the figure leaves the clock and another joins it. The first gives no
    // more reports in that step, and the second does not move until a later one.
    figure->labelReached.connect(owner, [&](auto& label, auto&) {
        if (label != "start")
            return;
        clock.remove(*figure);
        newcomer = makeFigure();
        newcomer->play("slide");
    });
    figure->play("slide");
    clock.advance(1);
    EXPECT_THAT(events, ElementsAre("slide start"));
    EXPECT_NEAR(slid(*newcomer), 0, 1e-6);

    // The newcomer would otherwise write its own "slide" reports into the shared list.
    newcomer->removeFromParent();
    clock.add(*figure);
    // One default step is far too short to reach the label at 0.5 s. The reports come because the
    // figure had already covered the full second, and those held back when it left are given now.
    clock.advance();
    EXPECT_THAT(events, ElementsAre("slide start", "slide half", "slide last", "slide ended"));
}

TEST_F(ArmatureTest, HandlersMayDestroyArmatures)
{
    Armature& byEnd = makeFigure();
    Armature& byChild = makeFigure();
    Armature& byOther = makeFigure();
    // Each handler removes an armature that the running step is still working on or has yet to
    // reach. One goes at its first label and one at its end, taking another along, and one goes
    // when its child's "chew" ends.
    figure->labelReached.connect(owner, [&](auto&, auto&) { figure->removeFromParent(); });
    byEnd.completed.connect(owner, [&](auto&) {
        byEnd.removeFromParent();
        byOther.removeFromParent();
    });
    byChild.childArmature("face").completed.connect(owner, [&](auto&) { byChild.removeFromParent(); });
    figure->play("slide");
    for (Armature* armature : {&byEnd, &byChild, &byOther})
        armature->play("settle");

    clock.advance(1);
    clock.advance(1);
    // Only one "settle ended" appears, from byEnd: the other two are removed before they can
    // report theirs.
    EXPECT_THAT(events, ElementsAre("slide start", "settle ended"));
    EXPECT_THAT(stage.children(), IsEmpty());
}

TEST_F(ArmatureTest, WhatTheBakeDidNotMakeIsAMissingAsset)
{
    EXPECT_THROW(factory.build("nobody"), MissingAsset);
    EXPECT_THROW(figure->play("nothing"), MissingAsset);
    EXPECT_THROW(figure->bone("tail"), MissingAsset);
    // The hand exists but carries no child armature, which counts as missing just like an unknown
    // bone. Only findBone() answers with a null pointer.
    EXPECT_THROW(figure->childArmature("hand"), MissingAsset);
    EXPECT_EQ(figure->findBone("tail"), nullptr);
    EXPECT_THROW(factory.addPack(folder / "absent.xml", folder / "X.xml"), MissingAsset);

    // In turn: a first bone that names itself as its parent, a track in a skeleton without bones,
    // and a track without a single key.
    for (const char* damaged : {R"(<bone parent="0"/>)", R"(<animation><track keys="0 0 0"/></animation>)",
                                R"(<bone/><animation><track keys=""/></animation>)"}) {
        std::ofstream(folder / "bad.xml") << "<skeletons><skeleton>" << damaged << "</skeleton></skeletons>";
        EXPECT_THROW(factory.addPack(folder / "bad.xml", folder / "X.xml"), MissingAsset) << damaged;
    }
}

} // namespace
} // namespace mirrowen::test
