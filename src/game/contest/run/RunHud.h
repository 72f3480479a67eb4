// The race's score, place and time, along the top of the screen. It takes no touches.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class ClockObj;
class Image;
class NumObj;

class RunHud : public Node {
public:
    RunHud();

    void showScore(int score);
    void showPlace(int place);
    void showTime(std::int64_t millis);

private:
    Ref<NumObj> score_;
    Ref<Image> place_;
    Ref<ClockObj> time_;
};

} // namespace mirrowen
