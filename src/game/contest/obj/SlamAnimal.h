// The animal that one side has in the ring: its mass, stamina and drive, its slam, power-up and item-box effects.
// One object serves the side for the whole match. These are its rules; SlamFigure follows the signals with its look.
#pragma once

#include "game/contest/BoxEffect.h"
#include "game/contest/Collision.h"
#include "game/contest/obj/SlamItem.h"
#include "game/gameManager/Records.h"

namespace mirrowen {

class SlamAnimal : public SlamObj {
public:
    static constexpr double si = 50; // its size across, and its reach for items
    static constexpr double POWER_M = 600;
    static constexpr int POWER_ACTIVE_T = 180;
    static constexpr double LIMIT_SPEED = 10;
    static constexpr double kDropSeconds = 0.3; // from a re-entry to play

    // It waits out of play until init().
    SlamAnimal(AnimalPtr animal, int side, Point at, bool mirrored = false);

    void init();
    void fallOut();
    void reinputAnimal(AnimalPtr animal); // at the centre, until the match places it

    // One frame of driving at the target, or at the centre without one. The slam and the power-up count down in it.
    void steer();

    void requestSlam() { slamRequested_ = true; } // only the player's animal waits to be asked
    void powerOn();

    void decStamina(double amount);
    void decStaminaNormal(double amount); // for bumps, of which only one counts in a tenth of a second
    void eatItemEff(SlamItem::Type type);

    const AnimalData& animal() const { return *animal_; }
    int getLv() const;
    bool own() const;
    bool slamming() const { return tf_ > 0; }
    bool getPowerOn() const { return powerT_ > 0; }
    bool facesLeft() const { return facesLeft_; }
    double staminaLeft() const { return stamina_ / fullStamina_; } // 0 to 1
    double m() const;
    double speed() const; // the push that a frame of steering adds to the velocity
    ContestBody body() const { return {position, velocity, si, m()}; }

    const int animalIdx; // its side
    Point velocity;
    int t = 0; // frames until it chooses a target again
    const SlamObj* target = nullptr;
    const SlamAnimal* cmc = nullptr;       // whom it last ran into, however long ago
    const SlamAnimal* doubleHit = nullptr; // whom it bounced off at its last contact check
    int rank = 0;                          // its side's place, once that is settled

    Signal<> entered;
    Signal<> fell;
    Signal<> replaced;
    Signal<> slamChanged;
    Signal<> powerChanged;
    Signal<> staminaChanged; // in play: it is also full again whenever it has entered or been replaced
    Signal<> pickedUp;
    Signal<BoxEffect> boxOpened;
    Signal<> boxWoreOff;

private:
    Point push() const;
    void drive(Point push);
    void cruise(Point push);
    void resetSlamTime();
    void openBox();
    void stopActive();

    AnimalPtr animal_;
    double baseMass_ = 0;
    double baseSpeed_ = 0;
    double fullStamina_ = 1;
    double stamina_ = 1;
    int tf_ = 0; // below 0 it waits for its next slam; above, it has that many frames of slam left
    int powerT_ = 0;
    bool slamRequested_ = false;
    bool bumpGateOpen_ = true;
    bool speedUp_ = false;
    bool slowDown_ = false;
    bool facesLeft_;
    Handle boxEnd_;
};

} // namespace mirrowen
