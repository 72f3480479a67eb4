// The small things that nearly every popup does: its entrance, its veil, its buttons and their grey.
#pragma once

#include "engine/display/Button.h"
#include "engine/display/Quad.h"

namespace mirrowen {

// Grows from that scale to full size in 0.3 s, overshooting a little.
Tween& growIn(Node& node, double fromScale = 0.5);

// A popup's entrance: growIn() with the opening sound.
void popIn(Node& popup);

// Covers the stage and takes every touch, also while its popup is still growing. With opacity 0 it only blocks.
Quad& addVeil(Node& popup, double opacity, Color color = kBlack);

// A named button, centred on a point.
Button& addButton(Node& parent, std::string name, const Frame& frame, Point centre);

// The same, with the click sound ahead of whatever else listens.
Button& addClickButton(Node& parent, std::string name, const Frame& frame, Point centre);

// Grey marks an action that is not available. A greyed button still triggers.
void setGreyed(Node& node, bool greyed);
bool isGreyed(const Node& node);

} // namespace mirrowen
