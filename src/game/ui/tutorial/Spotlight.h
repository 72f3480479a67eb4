// Dims the stage but for one softly edged area, which may move. It takes no touches.
#pragma once

#include "engine/display/Node.h"

#include <array>

namespace mirrowen {

class Spotlight : public Node {
public:
    Spotlight();

    // Closes in on the area, and asks for it anew in every frame.
    void shineOn(std::function<Rect()> area);
    void fadeOut();

private:
    void surround(const Rect& area);

    // Each runs clockwise from the top, or the top left.
    std::array<Ref<Node>, 4> shades_;
    std::array<Ref<Node>, 4> edges_;
    std::array<Ref<Node>, 4> corners_;
};

} // namespace mirrowen
