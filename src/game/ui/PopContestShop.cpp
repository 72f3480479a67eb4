/*
 * Builds a popup that sells two power packs and offers a rewarded video. Buying goes straight from
 * a card's button to ConnectMgr, while the video button goes to AdMgr. The wait between videos is
 * not counted down anywhere: it is worked out afresh from condt_ and the server's time whenever it
 * is drawn. updateTimer() stamps condt_, and chkVideoAd() looks for an available video and then
 * schedules itself again until hide() cancels it. init() must build the contents first, because
 * the checks use their nodes.
 */
#include "game/ui/PopContestShop.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/BoardMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/PriceTag.h"
#include "game/objects/TextStyles.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{30, 92, 420, 596};
constexpr Placement kBannerPlace{240, 208, Anchor::Centre};
constexpr Rect kDescription{56, 280, 368, 32};
constexpr double kDescriptionSize = 20;

constexpr Placement kPackCountPlace{0, 14, Anchor::Left};
constexpr Point kBuyCentre{0, 68};
constexpr Placement kPricePlace{70, 24};
constexpr double kPriceRoom = 110;

constexpr Point kVideoCentre{240, 586};
constexpr Point kCountdownCentre{240, 642};
constexpr double kColonRoom = 5;
constexpr double kVideoCheckPeriod = 5;

struct Pack {
    PowerPack type;
    std::string_view button;
    Point centre;
};

// The position in this array is also the index of the card's picture, of the count and of the
// price in InGameConst, so the order here must match theirs.
constexpr std::array<Pack, 2> kPacks{{
    {PowerPack::Power3, "smallPackButton", {146, 432}},
    {PowerPack::Power10, "largePackButton", {334, 432}},
}};

} // namespace

PopContestShop::PopContestShop(Game& game) : Popup(game)
{
    views().popContestShop = *this;
}

void PopContestShop::buildContents()
{
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, tr("파워업", "Power-up", "パワーアップ")).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    place<Image>(kBannerPlace, Assets::getPopupContest().frame("powerBanner0000"));
    place<TextField>({kDescription.x, kDescription.y}, kDescription.width, kDescription.height,
                     tr("순간 능력치가 상승합니다.", "Ability value will temporarily rise.", "瞬間能力値が上昇します."),
                     boldText(kDescriptionSize));
    for (std::size_t index = 0; index < kPacks.size(); ++index)
        addPack(index);
    addVideoOffer();
    // This only carries a running countdown on to zero, where showCountdown() hides it. Bringing
    // it back is left to chkVideoAd().
    onFrame(*this, [this] {
        if (countdown_->shown())
            showCountdown();
    });
}

void PopContestShop::addPack(std::size_t index)
{
    const Atlas& atlas = Assets::getPopupContest();
    const Pack& pack = kPacks[index];
    Node& card = place({pack.centre.x, pack.centre.y});
    card.place<Image>({0, 0, Anchor::Centre}, atlas.frame("powerPack", static_cast<int>(index)));
    card.place<NumObj>(kPackCountPlace, 2, NumObj::RYB, NumObj::LEFT).setNum(InGameConst::POWERUP_SHOP_NUM[index]);
    Button& buy = addButton(card, std::string(pack.button), atlas.frame("powerBuyBtn0000"), kBuyCentre);
    buy.place<PriceTag>(kPricePlace, kPriceRoom).setPrice(Const::PRICE_RUBY, InGameConst::POWERUP_SHOP_PRICE[index]);
    buy.onTriggered(*this, [type = pack.type] { ConnectMgr::getInstance().buyPowerup(type); });
}

void PopContestShop::addVideoOffer()
{
    const Atlas& atlas = Assets::getPopupContest();
    Button& video = addButton(*this, "videoButton", langFrame(atlas, "powerVideoBtn"), kVideoCentre);
    video.onTriggered(*this, [this] {
        // The button stays on screen during the wait, so the visible countdown is what blocks a
        // second video.
        if (!countdown_->visible())
            AdMgr::getInstance().showVideoAd(VideoReward::Power);
    });
    video_ = video;

    countdown_ = place({kCountdownCentre.x, kCountdownCentre.y});
    countdown_->setName("videoCountdown");
    countdown_->place<Image>({0, 0, Anchor::Centre}, atlas.frame("powerClock0000"));
    countdown_->place<Image>({0, 0, Anchor::Centre}, NumObj::colon(NumObj::PWS));
    minutes_ = countdown_->place<NumObj>({-kColonRoom, 0, Anchor::Right}, 2, NumObj::PWS);
    minutes_->setName("minutes");
    seconds_ = countdown_->place<NumObj>({kColonRoom, 0, Anchor::Left}, 2, NumObj::PWS);
    seconds_->setName("seconds");
}

void PopContestShop::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    popIn(*this);
    setVisible(true);
    chkVideoAd();
}

void PopContestShop::hide(bool reopen)
{
    // Keeps a repeated call, such as destroy() on a closed shop, from popping the popup twice.
    if (!visible())
        return;
    setVisible(false);
    // Without this the check would go on scheduling itself behind a closed popup.
    nextVideoCheck_.cancel();
    game_.popCustomPop(*this, reopen);
}

void PopContestShop::destroy()
{
    hide(false);
    releaseContents();
}

void PopContestShop::updateTimer()
{
    // Stamped even while the shop is closed, so that the wait is right when it next opens.
    condt_ = BoardMgr::getInstance().getSvrTime();
    if (visible())
        chkVideoAd();
}

void PopContestShop::chkVideoAd()
{
    // Set before showCountdown(), which reads this visibility.
    video_->setVisible(AdMgr::getInstance().hasVideoAd());
    showCountdown();
    // init(), updateTimer() and the timer itself all lead here, so the pending check is dropped
    // first to keep a single one running.
    nextVideoCheck_.cancel();
    nextVideoCheck_ = after(kVideoCheckPeriod, [this] { chkVideoAd(); });
}

void PopContestShop::showCountdown()
{
    // With condt_ at 1000 and the server at 1075, 1000 + 180 - 1075 leaves 105 seconds, shown as 1
    // minute and 45 seconds. At 0 or below the countdown disappears.
    const std::int64_t leftT = condt_ + COOL_TIME - BoardMgr::getInstance().getSvrTime();
    countdown_->setVisible(video_->visible() && leftT > 0);
    minutes_->setNum(leftT % 3600 / 60);
    seconds_->setNum(leftT % 60);
}

} // namespace mirrowen
