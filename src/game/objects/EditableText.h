// A line of text that the player can retype. While that goes on, a text input above the stage stands in for it.
// The input exists only that long, and the typing ends when anything comes to cover the line.
#pragma once

#include "engine/display/Node.h"
#include "engine/text/TextStyle.h"

namespace mirrowen {

class TextField;
class TextInput;

class EditableText : public Node {
public:
    struct Limits {
        int length;
        std::string_view characters; // a constant; empty: all
    };

    EditableText(Size size, const TextStyle& style, Limits limits);

    TextField& label() const { return label_; }

    // Gives the player the keyboard, with `start` already typed.
    void edit(std::string_view start = {});

    // Ends the typing without `edited`.
    void cancel();

    // What was typed. The label stays as it was unless a listener changes it.
    Signal<const std::string&> edited;

protected:
    std::optional<Rect> contentBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
    void removedFromStage() override { cancel(); }

private:
    bool covered() const;
    void finish();

    Size size_;
    Limits limits_;
    TextField& label_;
    Ref<TextInput> input_;
    Owner typing_;
};

} // namespace mirrowen
