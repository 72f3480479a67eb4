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

    void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; }

    template <class Callback> // void()
    Handle onTriggered(const Owner& owner, Callback callback)
    {
        return triggered.connect(owner, std::move(callback));
    }

    std::string_view frameName() const override { return face().name; }

    Signal<> triggered;

protected:
    std::optional<Rect> contentBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
    void drawContent(Painter& painter) const override;
    Matrix drawnTransform() const override;
    void touchArrived(const TouchEvent& event) override;

private:
    const Frame& face() const { return pressed_ ? down_ : up_; }
    bool isUnder(const Touch& touch) const;

    Frame up_;
    Frame down_;
    Size size_;
    double scaleWhenDown_ = 1;
    std::optional<int> finger_; // the touch that holds it
    bool pressed_ = false;
};

} // namespace mirrowen
