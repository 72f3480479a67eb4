// The pushing match on the contest screen. It steps a SlamMatch, shows it in a SlamRing under the score and the
// count of animals, and gives the player the two buttons.
#pragma once

#include "game/contest/ContestSprite.h"

namespace mirrowen {

class CoolDownButton;
class NumObj;
class PowerButton;
class SlamMatch;
class SlamRing;

class ContestSlam : public ContestSprite {
public:
    static constexpr int SLAM_MAX_T = 180;

    explicit ContestSlam(InContest& host);
    ~ContestSlam() override;

    void start(bool tutorial) override;
    void destroy() override;
    void getResultData() override;

    SlamMatch& match() const { return *match_; } // from entering the stage until destroy()

private:
    void addedToStage() override;
    void addCounters();
    void addButtons();
    void step();
    void slam();
    void powerUp();
    void finish();
    void setAnswering(bool answering);

    std::unique_ptr<SlamMatch> match_;
    Ref<SlamRing> ring_;
    Ref<NumObj> score_;
    Ref<NumObj> animalsLeft_;
    Ref<PowerButton> powerButton_;
    Ref<CoolDownButton> slamButton_;
};

} // namespace mirrowen
