// A picture that triggers when a touch is released over it. It shrinks while pressed, with any children it carries.
// A greyed button still triggers: its handler asks filtered() and explains the refusal.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Button : public Node {
public:
    explicit Button(const Frame& up);
    Button(const Frame& up, const Frame& down); // shows `down` while pressed, and does not shrink

    // The button keeps its size.
    void setFrame(const Frame& both);
    void setFrames(const Frame& up, const Frame& down);

    void setScaleWhenDown(double scale);

    template <class Callback> // void()
    Handle onTriggered(const Owner& owner, Callback callback)
    {
        return triggered.connect(owner, std::move(callback));
    }

    std::string_view frameName() const override;

    Signal<> triggered;
};

} // namespace mirrowen
