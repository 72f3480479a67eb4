// FarmSpMgr: the coins and pellets, from their launch until they are credited.
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/objects/farm/CoinObj.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "platform/Desktop.h"
#include "platform/Device.h"

#include <utility>

namespace mirrowen {

namespace {

using Loot = FarmRules::Loot;

constexpr int kPooledCoins = 30;
constexpr int kEmptyPellets = 3; // for show, beside the one that carries the feed
constexpr double kFallHeight = 60;

} // namespace

void FarmSpMgr::openPurse()
{
    purseOpen_ = true;
    for (int made = 0; made < kPooledCoins; ++made)
        vCoinQ_.emplace_back(overSp_->add<CoinObj>(*this));

    // A touch keeps its ancestors, so one that began on any actor collects wherever it slides.
    ctlSp_->onTouch(*this, [this](const TouchEvent& event) {
        for (const Touch& touch : event.touches())
            collectCoinsAt(touch.position);
    });

    // The animals' timers are already restarted on disk, so gold that is still in play would be lost for good.
    device().desktop.quitting.connect(*this, [this] { closePurse(); });

    // Nothing of a wiped account may be written back.
    SaveMgr::getInstance().wiped.connect(*this, [this] {
        purseOpen_ = false;
        closePurse();
    });
}

void FarmSpMgr::closePurse()
{
    const std::int64_t feed = withdrawCoins(Loot::Feed);
    const std::int64_t gold = withdrawCoins(Loot::Gold);
    if (!std::exchange(purseOpen_, false))
        return;
    DataMgr::getInstance().incUserFeed(feed);
    DataMgr::getInstance().incUserGold(gold, false, true);
}

// Takes every coin of that kind out of play, and answers what they were worth.
std::int64_t FarmSpMgr::withdrawCoins(Loot type)
{
    std::int64_t worth = 0;
    std::erase_if(vCoin_, [&](const Ref<CoinObj>& coin) {
        if (coin->getType() != type)
            return false;
        worth += coin->getCoin();
        coin->remEvent();
        return true;
    });
    return worth;
}

void FarmSpMgr::makeCoin(std::int64_t gold, Point from)
{
    for (const std::int64_t value : InGameConst::splitIntoCoins(gold))
        makeOneCoin(Loot::Gold, value, from);
}

void FarmSpMgr::makeFeed(std::int64_t feed, Point from, bool single)
{
    makeOneCoin(Loot::Feed, feed, from);
    for (int made = 0; !single && made < kEmptyPellets; ++made)
        makeOneCoin(Loot::Feed, 0, from);
}

void FarmSpMgr::makeOneCoin(Loot type, std::int64_t value, Point from)
{
    if (!purseOpen_)
        return;
    if (vCoinQ_.empty())
        vCoinQ_.emplace_back(overSp_->add<CoinObj>(*this));
    CoinObj& coin = *vCoin_.emplace_back(vCoinQ_.front());
    vCoinQ_.pop_front();

    const double landingY = from.y + kFallHeight;
    coin.init(type, value, from, landingY);
    coin.setScale(FarmRules::scaleAt(landingY));
}

void FarmSpMgr::collectCoinsAt(Point stage)
{
    for (const auto& coin : vCoin_)
        if (coin->stageBounds().contains(stage))
            coin->startMove();
}

void FarmSpMgr::dropCoin(CoinObj& coin)
{
    ctlSp_->addChild(coin);
}

void FarmSpMgr::startMoveCoin(CoinObj& coin)
{
    overSp_->addChild(coin);
}

void FarmSpMgr::upCoin(CoinObj& coin)
{
    if (coin.getType() == Loot::Gold)
        DataMgr::getInstance().incUserGold(coin.getCoin(), true, true);
    else
        DataMgr::getInstance().incUserFeed(coin.getCoin(), true);
    std::erase(vCoin_, Ref<CoinObj>(coin));
    vCoinQ_.emplace_back(coin);
}

} // namespace mirrowen
