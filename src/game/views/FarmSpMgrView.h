// The cage scene, which owns the animals' sprites and enters them in AnimalMgr's registry.
#pragma once

#include "game/gameManager/Records.h"
#include "platform/Owner.h"

namespace mirrowen {

class AnimalAniView;

class FarmSpMgrView {
public:
    virtual ~FarmSpMgrView() = default;

    virtual Ref<AnimalAniView> makeAnimal(const AnimalPtr& animal) = 0;

    // Takes the sprite out of the scene and the registry. It may be empty.
    virtual void removeAnimal(Ref<AnimalAniView> sprite) = 0;

    // Rebuilds the sprites from the animals that live in the shown cage now.
    virtual void updateFarmAnimal() = 0;
};

} // namespace mirrowen
