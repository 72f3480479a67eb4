/*
 * Drives a text input with the engine's own events: touches, keys, finished text and text still
 * being composed. The fixture notes focus changes and back keys in one log, so the tests can check
 * their order as well as the text. Focus decides where typed text goes, and several tests are
 * about the ways in which it ends.
 */
#include "engine/text/TextInput.h"

#include "engine/display/Button.h"
#include "engine/display/ScreenFit.h"
#include "support/EngineFixture.h"

namespace mirrowen {
namespace {

using input::Key;

class TextInputTest : public test::EngineFixture {
protected:
    static constexpr Point kOnField{190, 115};

    TextInputTest()
    {
        field.focusGained.connect(owner, [this] { log += "gained "; });
        field.focusLost.connect(owner, [this] { log += "lost:" + field.text() + ' '; });
        engine.backKey.connect(owner, [this] { log += "back "; });
    }

    void type(std::string text) { engine.handle(input::Text{std::move(text)}); }
    void compose(std::string text) { engine.handle(input::Composition{std::move(text)}); }
    void press(Key::Code code) { engine.handle(Key{code}); }

    // Declared before the field, which is created inside it.
    Node& overlay = engine.plain().add<ScreenFit>();
    TextInput& field =
        overlay.place<TextInput>({0, 100}, 200, 30, TextStyle{.color = kWhite, .align = Anchor::Left}, 4);
    std::string log;
};

TEST_F(TextInputTest, EditsByCharactersWithinItsLimit)
{
    type("unfocused");
    tap(kOnField);
    // The line break and the broken byte are dropped, and of the six characters left the limit
    // keeps four.
    type("토\n끼\xff야호랑이");
    EXPECT_EQ(field.text(), "토끼야호");

    // Delete at the end and Backspace at the start do nothing. The other keys remove the third
    // character and then the second, leaving two with the caret between them and room for "12" of
    // "123".
    for (const auto key : {Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
        press(key);
    type("123");
    EXPECT_EQ(field.text(), "토12호");

    field.restrictTo("0123456789");
    field.setText("a1 2");
    // The restriction has cut the text to "12". A touch at the left edge puts the caret before it,
    // so the 3 comes first.
    tap({1, kOnField.y});
    type("x3");
    press(Key::Enter);
    type("4");
    EXPECT_EQ(log, "gained lost:312 ");
    EXPECT_EQ(field.text(), "312");
}

TEST_F(TextInputTest, ATouchElsewhereKeepsTheCompositionAndEndsEditingBeforeTheButtonTriggers)
{
    stage.place<Button>({0, 300}, test::solidFrame(50, 50, kWhite)).onTriggered(owner, [this] { log += "triggered"; });
    field.focus();
    compose("토");
    type("토");
    compose("ㄲ");
    // While text is being composed, Backspace belongs to the composition and must not delete the
    // finished character before it.
    press(Key::Backspace);
    compose("끼");
    EXPECT_EQ(field.text(), "토");
    EXPECT_EQ(field.children().front()->shownText(), "토끼");

    tap({10, 310});
    EXPECT_EQ(log, "gained lost:토끼 triggered");
}

TEST_F(TextInputTest, TheBackKeyAnotherInputHidingAndRemovalEachEndEditing)
{
    field.focus();
    // The first back key only ends the editing. The second finds no focus and reaches the engine.
    press(Key::Back);
    press(Key::Back);
    EXPECT_EQ(log, "gained lost: back ");

    field.focus();
    auto& other = overlay.add<TextInput>(50, 20, TextStyle{}, 4);
    other.focus();
    EXPECT_FALSE(field.focused());
    // The input is removed while it is still reporting that its focus is lost.
    other.focusLost.connect(owner, [&] { other.removeFromParent(); });
    press(Key::Enter);

    field.focus();
    overlay.setVisible(false);
    // Hiding takes effect with the next frame, whereas the removal below ends the editing at once.
    advanceFrames(1);
    EXPECT_FALSE(field.focused());

    field.focus();
    log.clear();
    overlay.removeFromParent();
    type("a");
    EXPECT_EQ(log, "lost: ");
}

TEST_F(TextInputTest, TheCaretBlinksOnlyWithTheFocus)
{
    EXPECT_TRUE(test::hasColor(pixelAt(0, 115), kBlack));
    field.focus();
    EXPECT_TRUE(test::hasColor(pixelAt(0, 115), kWhite));
    // By 0.6 s after the focus the caret is in the dark part of its blink.
    advance(0.6);
    EXPECT_TRUE(test::hasColor(pixelAt(0, 115), kBlack));
}

} // namespace
} // namespace mirrowen
