// A dropping on the cage's floor. The scene decides what a touch on it does.
#pragma once

#include "game/objects/ani/AniSprite.h"

namespace mirrowen {

class PooObj : public AniSprite {
public:
    PooObj();
};

} // namespace mirrowen
