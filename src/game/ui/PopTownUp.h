// Celebrates a rise of the town's level, and shows the plot, building or production bonus that it brought.
// It can open over any screen, and stays out of the root's stack of open popups.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class Armature;
class NumObj;
class ParticleEmitter;
class TextField;

class PopTownUp : public Popup {
public:
    using Popup::Popup;

    void init();
    void hide() override;    // and may ask for a rating
    void dismiss() override; // without asking

private:
    void close();
    void buildContents() override;
    void showReward(int townLv);
    void fadeFromWhite();
    void share() const;
    void confirm();

    Ref<Armature> light_;
    Ref<Node> reward_; // holds pictures only while the popup is open
    Ref<NumObj> level_;
    Ref<TextField> description_;
    Ref<ParticleEmitter> stars_; // empty under a software renderer
    Ref<Node> whiteCover_;
};

} // namespace mirrowen
