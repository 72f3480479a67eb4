// The animal and item management popup, as the server link calls it.
// A row id is as the server sent it, and may name nothing.
#pragma once

#include "game/gameManager/Records.h"
#include "game/net/Messages.h"

namespace mirrowen {

class PopAnimalInfoView {
public:
    virtual ~PopAnimalInfoView() = default;

    virtual void afterSellAnimalInfo() = 0;
    virtual void afterChangeAnimal(const AnimalPtr& animal, CageMove dir) = 0;
    virtual void afterUpgradeSlot() = 0;

    // These two change the model themselves: the first moves the item, the second removes it.
    virtual void afterSaveAnimalItem(int animalIdx, int itemIdx, int wearerIdx) = 0;
    virtual void afterSellItem(int itemIdx) = 0;
};

} // namespace mirrowen
