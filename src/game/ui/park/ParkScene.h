// The park popup's window on a course: the scenery, which scrolls while a walk runs, the walker and its reward bubble.
#pragma once

#include "engine/display/Node.h"

#include <array>

namespace mirrowen {

class Clip;
class ParkAnimalAni;

class ParkScene : public Node {
public:
    static constexpr double BG_WIDTH = 436;
    static constexpr double ANIMAL_X = 240;
    static constexpr double ANIMAL_Y = 130;

    ParkScene();

    // `walker` is the course's text. With an entrance the animal walks in from the right.
    void showFree(int course);
    void showWalking(int course, std::string_view walker, bool entrance);
    void showFinished(int course, std::string_view walker);
    void removeWalker();

    bool scrolling() const { return parkBgSpeed_ > 0; }
    void scroll(); // by one frame

    Signal<> walkerTouched;

private:
    void showCourse(int course, double speed);
    void showWalker(std::string_view walker, std::string_view animation);

    Node& window_;
    std::array<Ref<Clip>, 2> scenery_;
    Ref<ParkAnimalAni> tempAnimalAni_;
    Ref<Clip> bubble_;
    double parkBgSpeed_ = 0;
};

} // namespace mirrowen
