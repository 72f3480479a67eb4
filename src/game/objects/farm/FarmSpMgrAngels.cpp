// FarmSpMgr: the fever angel with its fever, and the event angel with its offer of a video.
#include "game/gameManager/AnimalMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/farm/AngelObj.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "game/screens/InFarm.h"
#include "game/ui/PopMsg.h"
#include "platform/Device.h"

#include <utility>

namespace mirrowen {

namespace {

using Loot = FarmRules::Loot;

constexpr int kEventAngelFrame = 10 * kFramesPerSecond; // of each visit
constexpr Point kDropOffset{0, -80};
constexpr double kPelletChance = 0.5;
constexpr double kSecondDropChance = 0.5;
// These two are shares of a single draw, so their sum must stay below 1 to leave room for the feed
// offer.
constexpr double kRubyOfferChance = 0.3;
constexpr double kGoldOfferChance = 0.3;

// Sends the angel across the cage. Only the first touch on it counts.
template <class Callback>
void sendAcross(AngelObj& angel, const Owner& owner, Callback caught)
{
    angel.touched.disconnect(owner); // it may have crossed untouched before
    angel.onTouch(owner, [&angel, &owner, caught](const TouchEvent& event) {
        if (!event.began())
            return;
        angel.touched.disconnect(owner);
        caught();
    });
    angel.show();
    playSound(Sounds::SOUND_FEVER_ANGEL);
}

} // namespace

// As children of ctlSp_, the angels are stepped by enterHandler and sorted in depth with the
// animals.
void FarmSpMgr::makeAngels()
{
    feverAngel_ = ctlSp_->add<AngelObj>(AngelObj::Type::Fever);
    eventAngel_ = ctlSp_->add<AngelObj>(AngelObj::Type::Event);
}

void FarmSpMgr::stepAngels()
{
    // Without angels nothing below runs, so the wait for the next one stands still during the
    // tutorial.
    if (!feverAngel_)
        return;

    // A much shortened wait can run out during a fever, whose angel must not be called away.
    if (--feverWaitT_ <= 0 && feverT_ == 0)
        initFeverAngel();
    // This comes after the check of the wait, so if the wait has already run out, the next angel
    // is sent on the frame after the fever ends, not on the same one.
    if (feverT_ > 0 && --feverT_ == 0)
        screen_->endFever();
    // The counter passes this value once in a visit, so the event angel gets one chance each time.
    if (cnt_ == kEventAngelFrame)
        initEventAngel();
}

// The saved-up reduction is used up here: it shortens one wait, and the next starts from zero
// again.
void FarmSpMgr::initFever()
{
    feverWaitT_ = FarmRules::feverWait(std::exchange(feverWaitDecT_, 0), rng());
}

// The new wait begins as the angel sets out, so one that crosses uncaught costs the player that
// whole wait.
void FarmSpMgr::initFeverAngel()
{
    if (!feverAngel_)
        return;
    sendAcross(*feverAngel_, *this, [this] { startFever(); });
    initFever();
}

// The worth of a drop is fixed here for the whole fever; a level gained meanwhile does not change
// it.
void FarmSpMgr::startFever()
{
    const auto& animals = AnimalMgr::getInstance();
    feverDrop_ = FarmRules::feverDrop(animals.getFarmAvgLv());
    screen_->startFever();
    animals.startFever();
    feverT_ = FEVER_TIME;
    feverAngel_->startFever();
}

// Each hit drops once for certain and a second time at even odds, 1.5 drops on average.
bool FarmSpMgr::chkFeverAngel(Point stage)
{
    if (!feverAngel_ || !feverAngel_->chkHit(stage))
        return false;
    playSound(Sounds::SOUND_SLAM_HIT1);
    feverAngel_->hit();
    dropFeverLoot();
    if (rng().chance(kSecondDropChance))
        dropFeverLoot();
    return true;
}

void FarmSpMgr::dropFeverLoot()
{
    const Point from = feverAngel_->position() + kDropOffset;
    if (rng().chance(kPelletChance))
        makeFeed(feverDrop_.feed, from, true);
    else
        makeCoin(feverDrop_.gold, from);
}

// The animals' fever is ended even where there is no angel to hide.
void FarmSpMgr::endFeverAngel()
{
    if (feverAngel_)
        feverAngel_->hide();
    AnimalMgr::getInstance().endFever();
}

void FarmSpMgr::initEventAngel()
{
    auto& ads = AdMgr::getInstance();
    if (eventAngel_ && ads.hasVideoAd() && ads.chkVideoDelay())
        sendAcross(*eventAngel_, *this, [this] { offerVideo(); });
}

// One draw picks the offer: below 0.3 rubies, from there to 0.6 gold, otherwise feed. A draw of
// 0.45 thus offers gold. The ruby message is given no amount.
void FarmSpMgr::offerVideo()
{
    const auto valueOf = [](Loot loot) {
        return FarmRules::getEventAngelValue(loot, AnimalMgr::getInstance().getTopAvgLv(), rng());
    };
    const double draw = rng().next();
    if (draw < kRubyOfferChance)
        PopMsg::getInstance().init("ready_video_r");
    else if (draw < kRubyOfferChance + kGoldOfferChance)
        PopMsg::getInstance().init("ready_video_g", valueOf(Loot::Gold));
    else
        PopMsg::getInstance().init("ready_video_f", valueOf(Loot::Feed));
}

} // namespace mirrowen
