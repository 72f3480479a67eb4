// An animal kind of the catalogue, together with the player's record for it in the collection book.
#pragma once

#include "game/gameManager/tables/AnimalKind.h"

namespace mirrowen {

struct AnimalResource : AnimalKind {
    std::string name() const { return names.str(); }

    int maxLv = 0; // the highest level that an animal of this kind has reached
};

} // namespace mirrowen
