// The steps that every play inside a cage of the developed account needs.
#pragma once

#include "game/objects/ani/AnimalAni.h"
#include "support/Driver.h"

namespace mirrowen::test {

// From the town, through the building popup.
void enterCage(Driver& game, int number);

// At once and from anywhere, without a touch.
void switchToCage(Driver& game, int number);

// The shown animal of that kind. Throws if there is none.
AnimalAni& cageAnimal(std::string_view code);

// Stands that animal at the front of the floor, where no other is in the way, and answers a point on its body.
Point bringForward(Driver& game, std::string_view code);

// Calls the fever angel and touches it once it has flown in.
void catchFeverAngel(Driver& game);

} // namespace mirrowen::test
