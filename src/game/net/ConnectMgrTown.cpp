// Building, upgrading, swapping and removing in the player's own town.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Link.h"
#include "game/views/InTownView.h"
#include "game/views/PopTownInfoView.h"
#include "game/views/Views.h"

namespace mirrowen {

using namespace net;

namespace {

constexpr std::string_view kBuyTown = "buy_town";
constexpr std::string_view kUpgradeTown = "upg_town";

// Handles both buying and upgrading. All values come from the reply, so the plot ends up with what
// the server confirmed, not what was asked for.
void applyPurchase(const Reply& reply)
{
    // The price is negated to take gold away: a price of 500 adds -500. This comes before the plot
    // lookup, so it happens even when the index matches no plot.
    DataMgr::getInstance().incUserGold(-reply["price"].amount(), true, true);
    const TownPtr plot = TownMgr::getInstance().getTownDataIdx(reply["db_idx"].integer());
    if (!plot)
        return;
    plot->setLv(reply["lv"].integer());
    plot->townYN = reply["townYN"].text() == "Y";
    plot->setArea(reply["area"].text());
    // Under any other flag the plot's data is still updated, but nothing is redrawn and the popup
    // is not told.
    if (reply.flag() != kBuyTown && reply.flag() != kUpgradeTown)
        return;
    redraw(*plot);
    if (const auto& popup = views().popTownInfo)
        popup->afterBuyAct(plot);
}

void applySwap(const Reply&)
{
    // No plots are passed, so TownMgr must still hold the pair that changeTown sent. Move mode
    // ends only after the swap.
    TownMgr::getInstance().actChangeTown();
    if (const auto& town = views().inTown)
        town->setMoveMode(InTownView::MOVE_NONE);
}

void applyDecoRuby(const Reply& reply)
{
    takeRubies(reply);
    FreeMgr::getInstance().setDecoT(FreeMgr::FREE_RUBY, reply["time"].amount());
    if (const auto& town = views().inTown)
        town->showPlusItem(Const::TOWN_POP_RUBY, reply["up"].amount(), reply["px"].integer(), reply["py"].integer());
}

} // namespace

// The wallet envelope adds the current gold and feed to the request. Gold is not deducted here but
// in applyPurchase, so a refused purchase costs nothing locally.
void ConnectMgr::buyTown(TownPurchase purchase, int townIdx, int lv, std::int64_t price, bool townYN,
                         std::string_view area)
{
    link_->send({
        .flag = purchase == TownPurchase::Buy ? kBuyTown : kUpgradeTown,
        .keys = {{"db_idx", townIdx}, {"lv", lv}, {"price", price}, {"townYN", townYN ? "Y" : "N"}, {"area", area}},
        .envelope = Envelope::Wallet,
        .onSuccess = applyPurchase,
        .refusals = {{kRefused, kBackToTitle}},
    });
}

void ConnectMgr::changeTown(const TownData& selected, const TownData& target)
{
    link_->send({
        .flag = "change_town",
        .keys = {{"select_town", selected.idx}, {"change_town", target.idx}},
        .onSuccess = applySwap,
        .refusals = {{kRefused, kBackToTitle}},
    });
}

void ConnectMgr::sellFarm(const TownData& cage)
{
    // The cage's animals are named along with it: residents 4 and 9 are sent as [4,9], and an
    // empty cage sends an empty list.
    std::vector<int> residents;
    for (const AnimalPtr& animal : AnimalMgr::getInstance().getFarmAnimalData(cage.idx))
        residents.push_back(animal->idx);
    link_->send({
        .flag = "sell_farm",
        .keys = {{"idx", cage.idx}, {"al", residents}},
        .onSuccess = [](const Reply& reply) { TownMgr::getInstance().sellFarm(reply["tidx"].integer()); },
        .refusals = {{kRefused, kBackToTitle}},
    });
}

// The position travels with the request and is read back from the reply, so applyDecoRuby can
// place the ruby without any stored state.
void ConnectMgr::getDecoRuby(int lv, int x, int y)
{
    link_->send({
        .flag = "get_deco_ruby",
        .keys = {{"lv", lv}, {"px", x}, {"py", y}},
        .onSuccess = applyDecoRuby,
        .refusals = {{kRefused, kBackToTitle}},
    });
}

// Runs unseen: no cover is shown and a lost transfer is ignored. Nothing is kept for resending,
// but each call sends the level as it stands, so a later one makes up for a lost one.
void ConnectMgr::saveTownLv()
{
    link_->send({
        .flag = "save_townlv",
        .keys = {{"lv", DataMgr::getInstance().townLv()}},
        .cover = Cover::None,
        .onLost = nullptr,
    });
}

} // namespace mirrowen
