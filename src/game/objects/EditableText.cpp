/*
 * Swaps the label for a text input laid over the whole stage, and back again when the input loses
 * focus, something covers the line, or the node leaves the stage. Text is reported through
 * finish() alone; covering the line gets there by blurring the input, while cancel() drops the
 * text.
 */
#include "game/objects/EditableText.h"

#include "engine/Engine.h"
#include "engine/display/ScreenFit.h"
#include "engine/text/TextField.h"
#include "engine/text/TextInput.h"
#include "game/objects/TextStyles.h"

#include <utility>

namespace mirrowen {

EditableText::EditableText(Size size, const TextStyle& style, Limits limits)
    : size_(size), limits_(limits), label_(add<TextField>(size.width, size.height, "", onOneLine(style)))
{
}

void EditableText::edit(std::string_view start)
{
    if (input_)
        return;
    const Rect area = stageBounds();
    input_ = engine().plain().add<ScreenFit>().place<TextInput>({area.x, area.y}, area.width, area.height,
                                                                label_.style(), limits_.length);
    input_->setName("textInput");
    input_->restrictTo(limits_.characters);
    input_->setText(start);
    input_->focusLost.connect(typing_, [this] { finish(); });
    input_->focus();
    label_.setVisible(false);

    onFrame(typing_, [this] {
        if (covered())
            input_->blur();
    });
}

void EditableText::cancel()
{
    // The connections go first, so that a focus loss caused by removing the input cannot reach
    // finish().
    typing_.releaseOwned();
    label_.setVisible(true);
    if (const auto input = std::exchange(input_, {}))
        input->parent()->removeFromParent();
}

bool EditableText::covered() const
{
    Node& stage = engine().stage();
    return stage.hitTest(stage.stageToLocal(stageBounds().centre())) != this;
}

void EditableText::finish()
{
    // Copied before cancel() empties input_. Emitting last lets a listener start a new edit() at
    // once.
    const std::string typed = input_->text();
    cancel();
    edited.emit(typed);
}

} // namespace mirrowen
