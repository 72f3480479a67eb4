// The running race on the contest screen. RunRace has the rules; this shows it, follows it with the camera, and hands
// it the player's two buttons.
#pragma once

#include "game/contest/ContestCamera.h"
#include "game/contest/ContestSprite.h"
#include "game/contest/ContestTeams.h"
#include "game/contest/obj/HitSparks.h"

namespace mirrowen {

class CoolDownButton;
class PowerButton;
class RunHud;
class RunMap;
class RunRace;
class RunnerSprite;

class ContestRun : public ContestSprite {
public:
    static constexpr int JUMP_BTN_MAX_T = 120;

    explicit ContestRun(InContest& host);
    ~ContestRun() override;

    void start(bool tutorial) override;
    void destroy() override;
    void getResultData() override;

    RunRace& race() const { return *race_; } // from entering the stage until destroy()

private:
    void addedToStage() override;
    void buildWorld();
    void buildControls();
    void listenToRace();
    void step();
    void jump();
    void powerUp();
    void setAnswering(bool answering);

    std::unique_ptr<RunRace> race_;
    ContestCamera camera_;
    HitSparks sparks_;
    Ref<RunMap> mapSp_;
    BySide<Ref<RunnerSprite>> runners_;
    Ref<RunHud> hud_;
    Ref<PowerButton> powerButton_;
    Ref<CoolDownButton> jumpButton_;
};

} // namespace mirrowen
