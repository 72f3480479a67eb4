// The rules of the pushing match: three sides steer themselves about a hexagonal ring until two have run out of
// animals. It draws nothing and plays no sound, so a whole match can be run without pictures; ContestSlam shows it.
// The order of its steps and of its random draws is part of the rules.
#pragma once

#include "engine/display/Polygon.h"
#include "game/contest/ContestCamera.h"
#include "game/contest/ContestTeams.h"
#include "game/contest/obj/SlamAnimal.h"

#include <deque>

namespace mirrowen {

class SlamMatch : public Owner {
public:
    enum class Knock { Bump, Slam, PoweredSlam };

    explicit SlamMatch(ContestTeams teams);

    void start(bool tutorial);

    // One frame. After the end the animals are no longer steered, but they still slide, bounce, pick up and score.
    void step();

    bool playing() const { return phase_ == Phase::Playing; }
    bool inRing(Point point) const;
    int frame() const { return gTime_; } // counted from the start
    int animalsLeft() const { return animalsLeft_; }
    Point camera() const { return ringOnStage_; } // where the ring's centre is on the stage
    ContestOutcome outcome() const;

    SlamAnimal& animal(int side) { return animals_.at(side); }
    SlamItem& box() { return items_.front(); }
    std::deque<SlamItem>& items() { return items_; } // idle ones too

    Signal<SlamItem&> itemAdded; // when none of its type was idle
    Signal<Knock, Point> knocked;
    Signal<> scored;
    Signal<> reentered;
    Signal<> ended;

private:
    enum class Phase { AtRest, Playing, Over };

    void stepAnimal(SlamAnimal& animal);
    void move(SlamAnimal& animal);
    void steer(SlamAnimal& animal);
    const SlamObj& chooseTarget(const SlamAnimal& animal);
    void pickUp(SlamAnimal& animal);
    void upRubyGold(SlamItem::Type type);
    void moveCamera();
    void placeBox();
    void addScore(int points);

    // SlamMatchContacts.cpp. `a` is always of the lower side, so only it can be the player's.
    bool checkContact(SlamAnimal& a, SlamAnimal& b);
    void applyContact(SlamAnimal& a, SlamAnimal& b);
    void landSlam(const SlamAnimal& slammer, Point at);
    void launch(SlamItem::Type type, Point from);

    // SlamMatchRingOuts.cpp
    void ringOut(SlamAnimal& animal);
    void eliminate(SlamAnimal& animal);
    void reenter(SlamAnimal& animal);
    Point findClearPlace(const SlamAnimal& animal) const;

    ContestTeams teams_;
    BySide<SlamObj> startPlaces_;
    BySide<SlamAnimal> animals_;
    std::deque<SlamItem> items_; // the box, then the rubies and coins
    Polygon hexagon_;
    ContestCamera camera_;
    Point ringOnStage_ = kStageCentre;

    Phase phase_ = Phase::AtRest;
    int gTime_ = 0;
    int animalsLeft_;      // the player's; a fallen one counts until the next comes in
    int nowRank_ = kSides; // the place of the next side to be eliminated
    int scoreNum_ = 0;
    int upgold_ = 0;
    int upruby_ = 0;
    int totalRuby_ = 0; // made, whoever took them
    int nowMaxRuby_ = 0;
};

} // namespace mirrowen
