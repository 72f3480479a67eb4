// The shop of power-ups, above the contest entry popup: two packs for rubies, and a few for a video now and then.
#pragma once

#include "game/ui/Popup.h"
#include "game/views/PopContestShopView.h"

namespace mirrowen {

class NumObj;

class PopContestShop : public Popup, public PopContestShopView {
public:
    static constexpr int COOL_TIME = 180; // seconds from one video's reward to the next video

    explicit PopContestShop(Game& game);

    void init();
    void hide() override { hide(true); }
    void hide(bool reopen);
    void destroy();

    void updateTimer() override;

private:
    void buildContents() override;
    void addPack(std::size_t index);
    void addVideoOffer();
    void chkVideoAd();
    void showCountdown();

    std::int64_t condt_ = 0; // when the last video's reward came; it outlives the contents
    Handle nextVideoCheck_;
    Ref<Node> video_;
    Ref<Node> countdown_;
    Ref<NumObj> minutes_;
    Ref<NumObj> seconds_;
};

} // namespace mirrowen
