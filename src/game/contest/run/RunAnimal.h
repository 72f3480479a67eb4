// One side's runner: its animal's stats as jump, stamina and acceleration, its way along the coins, and what boxes,
// power-ups and relays do to it. It lasts the whole race, taking over each animal of its team. The race moves it.
#pragma once

#include "game/contest/BoxEffect.h"
#include "game/contest/run/RunObj.h"
#include "game/gameManager/Records.h"
#include "platform/Handle.h"
#include "platform/Signal.h"

namespace mirrowen {

class RunCourse;

class RunAnimal : public RunHitObj {
public:
    static constexpr double DEFAULT_M = 50;
    static constexpr double POWER_M = 100;
    static constexpr int POWER_ACTIVE_T = 180;
    static constexpr double kFallSeconds = 0.3; // still airborne after the jump's frames have run out

    enum class Event {
        Started,
        Tired,
        Jumped,
        Falling,
        Landed,
        PowerChanged,
        BoxEffectsEnded,
        Frozen,
        Thawed,
        Relayed,
        BurstEnded,
        Finished,
        Stopped,
    };
    enum class Contact { Bump, Hurdle };

    // At its start place, heading for the first coin, and not yet running.
    RunAnimal(AnimalPtr animal, int side, const RunCourse& course);

    void init(); // takes the animal's stats and runs
    void move(); // one frame of its counters
    void gotoGameover(bool finished);

    // The next coin becomes the target, or after the last one the goal. True at a coin where teams hand over.
    [[nodiscard]] bool nextPath();
    void reinputAnimal(AnimalPtr animal);

    void startJump();
    void powerOn();
    void countPowerDown();
    void decStaminaNormal(double amount);

    // Ice is for the race to put on the other two.
    BoxEffect openBox();
    void iceAct();

    // Whether a contact is felt and heard: each kind is at most every 30 frames.
    bool chkSound(Contact contact);

    const AnimalData& animal() const { return *animalData_; }
    double speed() const { return speed_; } // added to the velocity each frame
    double staminaFraction() const { return stamina_ / defaultStamina_; }
    bool jumpFlag() const { return jumpFlag_; }
    bool getPowerOn() const { return powerT_ > 0; }
    bool bursting() const { return changeTi_ > 0; }
    bool spurtFlag() const { return spurtFlag_; } // past the last coin
    Point target() const;
    std::size_t getPathCnt() const; // coins still to come after the target

    const int animalIdx;
    int rank = 0; // 1 to 3 from the first ranking on
    bool facesLeft = true;

    Signal<Event> happened;
    Signal<BoxEffect> boxOpened;

private:
    void setNowSpeed();
    void resetStamina();
    void resetJumpTime();
    void endJump();
    void stopActive();

    const RunCourse& course_;
    AnimalPtr animalData_;
    std::size_t pathCnt_ = 0; // the target's index among the coins
    bool spurtFlag_ = false;
    bool over_ = false; // finished or stopped

    int str_ = 1; // a jump's frames
    double defaultStamina_ = 1;
    double stamina_ = 1;
    double defaultSpeed_ = 0.3;
    double speed_ = 0.3;

    bool jumpFlag_ = false;
    bool speedupOn_ = false;
    bool speeddnOn_ = false;
    Handle boxEffectsEnd_;

    // Frames left
    int jumpT_ = 0;
    int tf_ = 0; // until an opponent jumps
    int powerT_ = 0;
    int changeTi_ = 0; // of the burst after a relay
    int eff1T_ = 0;
    int eff2T_ = 0;
};

} // namespace mirrowen
