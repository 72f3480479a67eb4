// A rectangle of one colour. With opacity 0 it is a touch area.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Quad : public Node {
public:
    Quad(double width, double height, Color color = kWhite, double opacity = 1);

    void setColor(Color color) { color_ = color; }

protected:
    std::optional<Rect> contentBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
    void drawContent(Painter& painter) const override;

private:
    Size size_;
    Color color_;
};

} // namespace mirrowen
