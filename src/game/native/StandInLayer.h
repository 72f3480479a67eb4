// Shows the ad and offerwall stand-ins, toasts and the share notice in the plain layer, above the game.
#pragma once

#include "platform/Owner.h"
#include "platform/native/StandInPresenter.h"

namespace mirrowen {

class Node;
class StandInScreen;

class StandInLayer : public Owner, public StandInPresenter {
public:
    StandInLayer(); // it becomes the stand-ins' presenter

    bool open(const StandInCover& cover, std::function<void()> closed) override;
    void endVideo() override;
    void showMediumRectangle(bool shown) override;
    void showToast(std::string_view text) override;

private:
    Ref<StandInScreen> screen_;
    Ref<Node> rectangle_;
};

} // namespace mirrowen
