// A node that shows one frame, with its top left corner at the origin.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Image : public Node {
public:
    explicit Image(Frame frame = {});

    const Frame& frame() const { return frame_; }

    // The new frame is stretched to the old size until refit() is called.
    void setFrame(const Frame& frame) { frame_ = frame; }
    void refit() { size_ = frame_.size; }

    Color color() const { return color_; }
    void setColor(Color tint) { color_ = tint; }

    std::string_view frameName() const override { return frame_.name; }

protected:
    std::optional<Rect> contentBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
    void drawContent(Painter& painter) const override;

private:
    Frame frame_;
    Size size_;
    Color color_ = kWhite;
};

} // namespace mirrowen
