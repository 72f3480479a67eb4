// The town level popup: the level, the experience within it, the production bonuses and what the next level brings.
// It stays out of the root's stack of open popups, and only its close button closes it.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class Image;
class NumObj;
class TextField;

class PopTownLv : public Popup {
public:
    using Popup::Popup;

    void init();
    void hide() override;

private:
    void buildContents() override;
    void addProgress();
    void showProgress(int townLv);
    void showBonuses();
    std::string showNextReward(int townLv); // answers its name

    Ref<NumObj> level_;
    Ref<Image> barFill_;
    Ref<NumObj> gained_;
    Ref<NumObj> needed_;
    Ref<TextField> bonuses_;
    Ref<Node> reward_; // holds a picture only while the popup is open
    Ref<TextField> rewardName_;
};

} // namespace mirrowen
