// The ways, by touches, into the evolution popup and the item upgrade popup of the developed account.
#pragma once

#include "game/gameManager/Records.h"
#include "support/Driver.h"

namespace mirrowen::test {

// Inside its cage: selects the animal, presses the evolve button, and answers the animal.
AnimalPtr openEvolution(Driver& game, std::string_view code);

// From the town: the management popup's item tab, with the highest grades first.
void openItems(Driver& game);

// From there: the first item of that grade that nobody wears, among the ten that are in view.
ItemPtr openUpgrade(Driver& game, int gradeNum);

} // namespace mirrowen::test
