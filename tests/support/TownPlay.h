// Getting about the town by touches. A plot goes by its type and number: "S0" is the shop, "F2" cage 2, "E0" mill 0,
// "D3" decoration 3, "P0" the park and "C0" the contest hall.
#pragma once

#include "support/Driver.h"

namespace mirrowen::test {

// Drags the map until the plot is clear of the buttons round the screen's edge, and answers its node.
Node& bringIntoView(Driver& game, std::string_view plot);

// Taps the building, and lets what it opens settle.
void tapPlot(Driver& game, std::string_view plot);

bool hasBubble(const Driver& game, std::string_view plot);

// Waits for the plot's bubble and taps it.
void tapBubble(Driver& game, std::string_view plot);

// "parkButton", "contestButton", "millButton", "moveButton", "collectionButton" or "animalsButton".
// The "shopButton" is always on show, and needs no menu.
void openMenuEntry(Driver& game, std::string_view entry);

// By way of the title screen. The town is then as the server has it.
void logInAgain(Driver& game);

} // namespace mirrowen::test
