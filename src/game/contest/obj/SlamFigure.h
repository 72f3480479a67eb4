// How one side's animal looks and sounds in the pushing match. It acts out what its SlamAnimal does.
#pragma once

#include "game/contest/obj/ContestFigure.h"

namespace mirrowen {

class SlamAnimal;

class SlamFigure : public ContestFigure {
public:
    SlamFigure(SlamAnimal& animal, std::string nick);

    void follow(); // takes the animal's place and facing
    void gotoGameover();

private:
    void enter();
    void fall();
    void dropIn();
    void showSlam();
    void showPower();
    void runOn();

    const SlamAnimal& animal_;
};

} // namespace mirrowen
