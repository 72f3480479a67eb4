// Wearing, selling and upgrading items. The popups that ask apply the change to the items themselves.
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Link.h"
#include "game/views/PopAnimalInfoView.h"
#include "game/views/PopUpgradeView.h"
#include "game/views/Views.h"

namespace mirrowen {

using namespace net;

namespace {

// The three idx values go to the popup as the reply gives them. If the popup is gone, the reply
// changes nothing here.
void applyEquipment(const Reply& reply)
{
    if (const auto& popup = views().popAnimalInfo) {
        popup->afterSaveAnimalItem(reply["animal_idx"].integer(), reply["item_idx"].integer(),
                                   reply["same_aidx"].integer());
    }
}

// The gold is credited even if the popup has closed, while taking the item away is left to
// afterSellItem.
void applySale(const Reply& reply)
{
    playBuySound();
    DataMgr::getInstance().incUserGold(reply["sellgold"].amount(), true, true);
    if (const auto& popup = views().popAnimalInfo)
        popup->afterSellItem(reply["item_idx"].integer());
}

void applyUpgrade(const Reply& reply)
{
    // The reply gives the price as a positive cost, hence the minus: a price of 250 lowers the
    // gold by 250.
    DataMgr::getInstance().incUserGold(-reply["price"].amount(), true, true);
    ItemUpgrade upgrade{
        .itemIdx = reply["item_idx"].integer(),
        .progress = {reply["lv"].integer(), reply["exp"].integer()},
        .stats = {reply["p_num"].integer(), reply["e_num"].integer(), reply["s_num"].integer()},
    };
    // The popup gets the materials that the reply names, not the list that was requested. An array
    // of 12 and 15 becomes two entries in the same order.
    for (const Value& idx : reply["mat_idx_arr"].items())
        upgrade.materialIdxs.push_back(idx.integer());
    if (const auto& popup = views().popUpgrade)
        popup->afterUpgradeItem(upgrade);
}

} // namespace

// The wearerIdx travels as same_aidx and comes back to the popup under that key.
void ConnectMgr::saveAnimalItem(int animalIdx, int itemIdx, int wearerIdx)
{
    link_->send({
        .flag = "save_animal_item",
        .keys = {{"animal_idx", animalIdx}, {"item_idx", itemIdx}, {"same_aidx", wearerIdx}},
        .onSuccess = applyEquipment,
    });
}

void ConnectMgr::sellItem(const ItemData& item)
{
    link_->send({
        .flag = "sell_item",
        .keys = {{"item_idx", item.idx}},
        .envelope = Envelope::Wallet,
        .onSuccess = applySale,
        .otherwise = kBackToTitle,
    });
}

// The target level and experience are worked out by the caller and sent as tlv and texp. What the
// popup finally applies are the lv and exp of the reply, together with the three stats.
void ConnectMgr::upgradeItem(const ItemData& item, const std::vector<int>& materialIdxs, ItemProgress target,
                             std::int64_t price)
{
    link_->send({
        .flag = "upgrade_item",
        .keys = {{"item_idx", item.idx},
                 {"mat_idx_arr", materialIdxs},
                 {"tlv", target.lv},
                 {"texp", target.exp},
                 {"tprice", price},
                 {"titemcode", item.itemcode},
                 {"tgrade", item.gradeNum}},
        .envelope = Envelope::Wallet,
        .onSuccess = applyUpgrade,
        .otherwise = kBackToTitle,
    });
}

} // namespace mirrowen
