// Tells the player that a touch goes on, when there is no control to point at. For the welcome and the farewell the
// guide stands above it. It takes no touches.
#pragma once

#include "engine/display/Node.h"

#include <optional>

namespace mirrowen {

class TouchPrompt : public Node {
public:
    TouchPrompt();

    void show(bool withGuide, std::optional<double> y = std::nullopt); // y of the label, by default at the foot
    void hide();

private:
    void breathe(bool in);

    Node& guide_;
    Node& label_;
};

} // namespace mirrowen
