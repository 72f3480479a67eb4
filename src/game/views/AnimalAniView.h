// One animal's sprite on the cage screen.
#pragma once

#include "game/gameManager/Records.h"

namespace mirrowen {

// Purely abstract, so code holding a sprite as Ref<AnimalAniView> needs only this interface, not
// the class behind it.
class AnimalAniView {
public:
    virtual ~AnimalAniView() = default;

    virtual AnimalPtr getAnimalData() const = 0;
    virtual void changeAnimalSkin() = 0;
    virtual void destroy() = 0;

    virtual void setSelectAni(bool selected) = 0;
    virtual void dropAnimal() = 0;

    virtual void showLevelUi(bool shown) = 0;
    // Default arguments follow the static type: calls through this interface use this false,
    // whatever default an override declares.
    virtual void updateLevelUI(bool animated, bool levelUp = false) = 0;
    virtual void eatAni(bool levelUp) = 0;

    virtual void chkInitAct() = 0;
    virtual bool chkHit(double stageX, double stageY) const = 0;
    virtual void cleanAct() = 0;
    virtual bool dropNeedObjAct(int tool) = 0; // true when the animal takes it

    virtual void startFever() = 0;
    virtual void endFever() = 0;
};

} // namespace mirrowen
