// A runner as it is seen and heard: the contests' figure, with the shadow of its jumps and the ice of a freeze.
#pragma once

#include "game/contest/obj/ContestFigure.h"
#include "game/contest/run/RunAnimal.h"

namespace mirrowen {

class RunnerSprite : public ContestFigure {
public:
    RunnerSprite(RunAnimal& runner, std::string nick);

    void follow(); // after each step of the race

private:
    Node& insertPicture(std::string_view frame, std::size_t depth);
    void show(RunAnimal::Event event);
    void showBox(BoxEffect effect);
    void showRelay();
    void showEnd(std::string_view eyes);
    void stride(std::string_view animation);
    void putDown();

    const RunAnimal& runner_;
    Node& shadow_;
    Node& ice_;
};

} // namespace mirrowen
