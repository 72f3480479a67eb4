/*
 * Checks how pointer input becomes touch events on nodes, and how buttons turn those into
 * triggers. Listeners write each event into a log as a short code, and heard() returns the log and
 * empties it, so each check sees only what happened since the last. Moves are delivered with the
 * next frame, which is why advanceFrames() follows them, while presses and releases arrive at
 * once.
 */
#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "engine/display/ScreenFit.h"
#include "support/EngineFixture.h"

#include <fmt/core.h>

namespace mirrowen::test {
namespace {

class Touches : public EngineFixture {
protected:
    // Logs each event as "name:" and a letter for each touch: Began, Moved, Stationary, Ended or Cancelled.
    template <class T>
    T& listen(T& node, const char* name)
    {
        node.onTouch(owner, [this, name](const TouchEvent& event) {
            log_ += fmt::format("{}:", name);
            for (const Touch& touch : event.touches())
                log_ += touch.cancelled ? 'C' : "BMSE"[static_cast<int>(touch.phase)];
            log_ += ' ';
        });
        return node;
    }

    std::string heard() { return std::exchange(log_, {}); }

    Button& addButton(Node& parent)
    {
        Button& button = parent.place<Button>({100, 100}, solidFrame(100, 100, kWhite));
        button.onTriggered(owner, [this] { ++triggers; });
        return button;
    }

    int triggers = 0;

private:
    std::string log_;
};

TEST_F(Touches, TheTopmostTouchableRectangleWins)
{
    Quad& bottom = stage.add<Quad>(100, 100);
    Node& group = stage.add();
    // Fully clear, yet it still takes touches: opacity does not count in the hit test, unlike
    // visibility.
    Quad& top = group.add<Quad>(100, 100, kWhite, 0);
    const Point at{50, 50};
    EXPECT_EQ(engine.hitTest(at), &top);

    group.setVisible(false);
    EXPECT_EQ(engine.hitTest(at), &bottom);
    group.setVisible(true);
    group.setTouchable(false);
    EXPECT_EQ(engine.hitTest(at), &bottom);
    group.setTouchable(true);
    // Scaled to nothing, the group has no area to hit, and its transform cannot be inverted.
    group.setScale(0);
    EXPECT_EQ(engine.hitTest(at), &bottom);

    group.setScale(2);
    // The clip ends at 25 * 2 = 50 on the stage. The right edge is exclusive, so 50 misses and 49
    // hits.
    group.setClipRect(Rect{0, 0, 25, 100});
    EXPECT_EQ(engine.hitTest(at), &bottom);
    EXPECT_EQ(engine.hitTest({49, 50}), &top);
    EXPECT_EQ(engine.hitTest({49, -1}), nullptr);
}

TEST_F(Touches, ATouchKeepsItsTargetAndAncestorsUntilItEnds)
{
    listen(stage, "stage");
    Node& group = listen(stage.add(), "group");
    // The Ref turns empty when the quad is destroyed, which shows below that the touch keeps its
    // target alive only until it ends.
    const Ref<Quad> box = listen(group.add<Quad>(100, 100), "box");
    down({50, 50});
    EXPECT_EQ(heard(), "box:B group:B stage:B ");

    // Lies over the finger but gets nothing, since the target was fixed when the touch began.
    listen(stage.add<Quad>(480, 800), "cover");
    box->removeFromParent();
    group.removeFromParent();
    move({300, 300});
    advanceFrames(1);
    up({300, 300});
    EXPECT_EQ(heard(), "box:M group:M stage:M box:E group:E stage:E ");
    EXPECT_FALSE(box);

    stage.removeChildren();
    move({20, 20});
    advanceFrames(1);
    tap({-5, 20});
    tap({20, 20});
    EXPECT_EQ(heard(), "stage:B stage:E ") << "no hover, nothing beside the screen, and the stage takes what is left";
}

TEST_F(Touches, FingersShareEventsAndMoveOnceAFrame)
{
    Node& map = listen(stage.add(), "map");
    // On the stage, "left" covers 0 to 100 and "right" 100 to 200.
    map.setScale(2);
    listen(map.add<Quad>(50, 50), "left");
    listen(map.place<Quad>({50, 0}, 50, 50), "right");
    Point movement;
    map.onTouch(owner, [&](const TouchEvent& event) {
        if (event.moved())
            movement = event.moved()->movementIn(map);
    });

    down({10, 10}, 1);
    down({110, 10}, 2);
    // The map gets one event for both fingers, with the one that did not stir marked S.
    EXPECT_EQ(heard(), "left:B map:B right:B map:SB ");

    move({20, 10}, 1);
    move({30, 14}, 1);
    move({120, 10}, 2);
    advanceFrames(3);
    EXPECT_EQ(heard(), "left:M right:M map:MM ");
    // Two moves within one frame arrive as one, from (10, 10) to (30, 14). Divided by the map's
    // scale of 2, that is (10, 2).
    EXPECT_EQ(movement, (Point{10, 2}));

    move({40, 14}, 1);
    // The move still waiting is delivered before the release, so the end is not ahead of the
    // movement.
    up({40, 14}, 1);
    EXPECT_EQ(heard(), "left:M map:MS left:E map:ES ");

    // Finger 2 is still down here, so its old touch is cancelled before the new one begins.
    down({110, 10}, 2);
    EXPECT_EQ(heard(), "right:C map:C right:B map:B ") << "a touch whose release was lost still gets an end";
}

TEST_F(Touches, InputFollowsTheSizeOfTheScreen)
{
    addButton(engine.plain().add<ScreenFit>());
    Point wheelAt;
    stage.add().place<Quad>({400, 700}, 20, 20);
    stage.on<WheelEvent>(WheelEvent::kType, owner, [&](const WheelEvent& event) { wheelAt = event.position; });

    // At half the size, 55 on the window is 110 on the stage, inside the button, and the wheel's
    // (205, 355) becomes (410, 710). The wheel event is sent to the small quad and rises to the
    // stage.
    engine.handle(input::Resize{240, 400});
    engine.handle(input::Pointer{0, TouchPhase::Began, 55, 55});
    engine.handle(input::Pointer{0, TouchPhase::Ended, 55, 55});
    engine.handle(input::Wheel{205, 355, 1});
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(wheelAt, (Point{410, 710}));
}

TEST_F(Touches, AButtonTriggersOnReleaseOverIt)
{
    Button& button = addButton(stage);
    // Covers 140 to 160 on the stage, so the tap at 150 lands on the child rather than on the
    // button's picture.
    button.place<Quad>({40, 40}, 20, 20);
    button.setSaturation(-1);
    tap({150, 150});
    tap({101, 101});
    EXPECT_EQ(triggers, 2) << "on a child, and on the rim that shrinks away";

    // None of these three counts: released beside the button, pressed beside it, or hidden while
    // pressed.
    down({150, 150});
    up({250, 150});
    down({250, 150});
    up({150, 150});
    down({150, 150});
    button.setVisible(false);
    up({150, 150});
    button.setVisible(true);
    EXPECT_EQ(triggers, 2);

    down({150, 150}, 1);
    down({160, 160}, 2);
    up({160, 160}, 2);
    up({150, 150}, 1);
    EXPECT_EQ(triggers, 3) << "two fingers are one press";

    const Ref<Button> watched = button;
    // The button is removed from within its own event, and must last until that event is over.
    button.onTriggered(owner, [&] { button.removeFromParent(); });
    tap({150, 150});
    EXPECT_FALSE(watched);
}

TEST_F(Touches, APressedButtonShrinksWithItsChildrenOrShowsItsOtherPicture)
{
    Button& button = addButton(stage);
    button.add<Quad>(10, 10, 0xff0000);
    down({150, 150});
    EXPECT_TRUE(hasColor(pixelAt(102, 102), kBlack));
    // The red child normally ends at 110, so red at 112 shows that it moves inwards with the
    // shrinking button.
    EXPECT_TRUE(hasColor(pixelAt(112, 112), 0xff0000));
    move({300, 300});
    advanceFrames(1);
    EXPECT_TRUE(hasColor(pixelAt(102, 102), 0xff0000));
    up({300, 300});

    stage.place<Button>({300, 300}, solidFrame(100, 100, kWhite), solidFrame(10, 10, 0x00ff00));
    down({350, 350});
    // The pressed picture is only 10 x 10 but fills the button, which does not shrink in this
    // case.
    EXPECT_TRUE(hasColor(pixelAt(398, 398), 0x00ff00));
    up({350, 350});
    EXPECT_TRUE(hasColor(pixelAt(398, 398), kWhite));
}

TEST_F(Touches, DeactivationEndsTouchesWithoutTriggering)
{
    listen(addButton(stage), "button");
    listen(engine.plain().place<Quad>({300, 300}, 50, 50), "plain");
    down({150, 150}, 1);
    down({310, 310}, 2);
    heard();

    // Cancels the touches of the stage only; the finger on the plain layer stays down until the
    // whole application loses focus.
    engine.deactivate();
    EXPECT_EQ(heard(), "button:C ");
    up({150, 150}, 1);
    tap({150, 150});
    EXPECT_EQ(heard(), "");
    engine.handle(input::Activation{false});
    EXPECT_EQ(heard(), "plain:C ");
    EXPECT_EQ(triggers, 0);
}

TEST_F(Touches, AHandlerThatDeactivatesLetsItsEventFinishFirst)
{
    listen(stage, "stage");
    addButton(stage).onTriggered(owner, [&] { engine.deactivate(); });
    down({10, 10}, 1);
    tap({150, 150});
    // The release of finger 2 still reaches the stage after the button's handler has run. Only
    // then is finger 1, which is still down, cancelled.
    EXPECT_EQ(heard(), "stage:B stage:SB stage:SE stage:C ");
    EXPECT_EQ(triggers, 1);
}

} // namespace
} // namespace mirrowen::test
