// One line that the player types into. A touch on it takes the focus; Enter, the back key or a touch elsewhere ends
// the editing, the latter before the touched button triggers. It draws only its text and caret.
// In the plain layer it belongs in a ScreenFit.
#pragma once

#include "engine/display/Node.h"
#include "engine/text/TextStyle.h"
#include "platform/Input.h"

namespace mirrowen {

class TextField;

class TextInput : public Node {
public:
    TextInput(double width, double height, const TextStyle& style, int maxCharacters);
    ~TextInput() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text); // within the same limits as typing, and without `changed`

    // From now on only these characters are taken.
    void restrictTo(std::string_view characters);

    // One input has the focus at a time. It also loses it when it leaves the stage or is hidden.
    void focus();
    void blur();
    bool focused() const;

    Signal<> changed;
    Signal<> focusGained;
    Signal<> focusLost;

protected:
    std::optional<Rect> contentBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
    void drawContent(Painter& painter) const override;
    void touchArrived(const TouchEvent& event) override;
    void removedFromStage() override { blur(); }

private:
    void handle(const InputEvent& event);
    void press(input::Key::Code key);
    void insert(std::u32string characters);
    void erase(std::size_t index);
    void moveCaret(std::size_t index);
    std::u32string admitted(std::string_view utf8) const;
    void refresh();
    void startTyping() const;

    Size size_;
    std::size_t maxCharacters_;
    std::u32string allowed_; // empty: all
    Ref<TextField> field_;

    std::u32string characters_;
    std::string text_;           // the same in UTF-8
    std::u32string composition_; // the input method's, shown at the caret
    std::size_t caret_ = 0;
    Duration blinkStart_{};
    Owner editing_; // owns the listeners that go with the focus
};

} // namespace mirrowen
