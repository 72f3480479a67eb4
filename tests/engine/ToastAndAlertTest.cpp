/*
 * Checks the two kinds of message shown on the plain layer above the game: toasts, which pass by
 * themselves, and alerts, which wait for an answer. Time is moved on by advance(), and the alert
 * tests record in one log which of the game, the back key and the answer got the input.
 */
#include "engine/display/Alert.h"
#include "engine/display/Button.h"
#include "engine/display/Toast.h"
#include "support/EngineFixture.h"

namespace mirrowen {
namespace {

using ToastTest = test::EngineFixture;

TEST_F(ToastTest, ShowsOneAtATimeTakesNoTouchesAndGoesByItself)
{
    Toast::show("first");
    advance(1.5);
    // The run of 80 letters offers no place to break a line, yet the toast must stay within the
    // screen.
    Toast::show("File saved! /" + std::string(80, 'x'));
    advance(1.5);

    // 3 s after the first toast only the second is left, and it is gone in turn 2.5 s after it was
    // asked for.
    ASSERT_EQ(engine.plain().children().size(), 1u);
    const Rect bounds = engine.plain().children().front()->stageBounds();
    EXPECT_EQ(bounds.intersection(kStageRect), bounds);
    EXPECT_EQ(engine.hitTest(bounds.centre()), nullptr);
    EXPECT_FALSE(test::hasColor(pixelAt(240, static_cast<int>(bounds.y) + 8), kBlack));

    advance(1);
    EXPECT_TRUE(engine.plain().children().empty());
}

class AlertTest : public test::EngineFixture {
protected:
    AlertTest()
    {
        // Fills the stage, so a touch that the alert lets through is logged as "game".
        stage.add<Button>(test::solidFrame(480, 800, kWhite)).onTriggered(owner, [this] { log += "game "; });
        engine.backKey.connect(owner, [this] { log += "back "; });
    }

    void ask()
    {
        Alert::show(asker, "Rate & review", "Rate please", {"NO"}, Alert::Answer{"YES", [this] { log += "yes "; }});
        advance(0.5);
    }

    void choose(std::string_view label)
    {
        // Needs an open alert, as the pointers found on the way are used unchecked. The buttons
        // are looked up by label in its last child.
        tap(engine.plain().childByName("alert")->children().back()->childByName(label)->stageBounds().centre());
    }

    // Separate from the fixture's owner, so it can be released without cutting the handlers that
    // write the log.
    Owner asker;
    std::string log;
};

TEST_F(AlertTest, HoldsBackTouchesUntilItIsAnswered)
{
    ask();
    tap({5, 5});
    choose("NO");
    ask();
    choose("YES");
    tap({5, 5});
    // The first tap beside the alert and the answer "NO" leave no trace; the game hears the tap
    // only once the alert is closed.
    EXPECT_EQ(log, "yes game ");
}

TEST_F(AlertTest, ClosesWithNoActionOnTheBackKeyOrWhenItsAskerIsGone)
{
    ask();
    // The alert uses up the key, so "back " must not appear in the log.
    engine.handle(input::Key{input::Key::Back});
    ask();
    // The alert stays open and can still be answered, but its action has gone with the asker.
    asker.releaseOwned();
    choose("YES");
    EXPECT_EQ(log, "");
    EXPECT_TRUE(engine.plain().children().empty());
}

} // namespace
} // namespace mirrowen
