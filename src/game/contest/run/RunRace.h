// The rules of the running race, with nothing to see or hear. Nobody steers: three runners follow the coins once round
// the course, and the player only jumps and powers up. The order of the steps and of the random draws is part of it.
#pragma once

#include "game/contest/run/RunAnimal.h"
#include "game/contest/run/RunCourse.h"

namespace mirrowen {

class RunRace {
public:
    RunRace(ContestTeams teams, int maxRuby);

    void start();
    void step(); // one frame. Before the start only the boxes blink; after the end the runners slide to a stop

    bool started() const { return moveFlag_; }
    bool playing() const { return playFlag_; }
    int frames() const { return gTime_; }
    std::int64_t elapsedMillis() const; // by the clock, so the pauses for power-ups count
    ContestOutcome outcome() const;

    RunCourse& course() { return course_; }
    RunAnimal& runner(int side) { return vAnimal_[side]; }

    Signal<int /*score*/> scored;
    Signal<> ranked;
    Signal<> bumped;
    Signal<const RunAnimal&, const RunHurdle&> hurdleHit;
    Signal<const RunAnimal&> pickedUp;
    Signal<> ended;

private:
    void bumpOthers(RunAnimal& runner);
    void meetHurdles(RunAnimal& runner);
    void smashHurdles(const RunAnimal& runner);
    void steer(RunAnimal& runner);
    void pickUpCoins(const RunAnimal& runner);
    void pickUpBoxes(RunAnimal& runner);
    void changeAnimal(RunAnimal& runner);
    void finish(RunAnimal& runner);
    void rankRunners();
    void endPlay();
    void upRubyGold(RunItem::Type type);
    void incScore(int points);

    ContestTeams teams_;
    const int avgLv_;
    RunCourse course_;
    std::deque<RunAnimal> vAnimal_;
    std::vector<RunAnimal*> vRankAnimal_; // those that have not finished, as last ranked

    int scoreNum_ = 0;
    int upgold_ = 0;
    int upruby_ = 0;
    int gTime_ = 0;
    std::int64_t nTi_ = 0; // the clock at the start
    bool moveFlag_ = false;
    bool playFlag_ = false;
};

} // namespace mirrowen
