// One of the park's three courses to choose from. It shows the course's length, a running walk's countdown, or that the
// walk is over.
#pragma once

#include "engine/display/Button.h"

namespace mirrowen {

class NumObj;

class CourseButton : public Button {
public:
    explicit CourseButton(int course);

    void setChosen(bool chosen) { check_->setVisible(chosen); }
    void showState(std::int64_t secondsLeft); // as DataMgr::chkParkTime gives it

private:
    void addCountdown();

    Ref<Node> label_;
    Ref<Node> complete_;
    Ref<Node> countdown_;
    Ref<NumObj> minutes_;
    Ref<NumObj> seconds_;
    Ref<Node> check_;
};

} // namespace mirrowen
