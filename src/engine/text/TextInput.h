// One line that the player types into. A touch on it takes the focus; Enter or a touch elsewhere ends the editing,
// the latter before the touched button triggers. It draws only its text and caret.
#pragma once

#include "engine/display/Node.h"
#include "engine/text/TextStyle.h"

namespace mirrowen {

class TextInput : public Node {
public:
    TextInput(double width, double height, const TextStyle& style, int maxCharacters);

    const std::string& text() const;
    void setText(std::string_view text);

    void focus();
    void blur();
    bool focused() const;

    Signal<> changed;
    Signal<> focusGained;
    Signal<> focusLost;
};

} // namespace mirrowen
