// A game's action button. After use it goes dark, and its colours fill back from the bottom as the game steps it.
#pragma once

#include "engine/display/Button.h"

namespace mirrowen {

class Atlas;

class CoolDownButton : public Button {
public:
    // Where the two stand in both games.
    static constexpr Placement kLeftPlace{88, 712, Anchor::Centre};
    static constexpr Placement kRightPlace{392, 712, Anchor::Centre};

    // The stem has two frames for each language: the fill, and the face beneath it.
    CoolDownButton(const Atlas& atlas, std::string_view stem, int coolDownFrames);

    void setAnswering(bool answering); // from the start of play to its end
    void startCoolDown();
    void step(); // one frame of play

    int framesLeft() const { return framesLeft_; }

    // A tap while it answers, is cool and has something to spend. Whether the animal can act is the game's to ask.
    Signal<> pressed;

protected:
    virtual bool stocked() const { return true; }
    void refresh();

private:
    bool usable() const { return answering_ && framesLeft_ == 0 && stocked(); }

    const int coolDownFrames_;
    Node& fillWindow_;
    int framesLeft_ = 0;
    bool answering_ = false;
};

} // namespace mirrowen
