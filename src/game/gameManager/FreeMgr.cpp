/*
 * Decides by the server's clock whether a wait is over. The free draws take their wait from the
 * price of a shop row, while decorations add a kind's cool-down to the time it last paid. Times
 * start at 0, which reads as long past, so setFreeInfo() should run before the answers are used.
 */
#include "game/gameManager/FreeMgr.h"

#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Const.h"
#include "game/main/Tr.h"
#include "game/util/ClockText.h"

namespace mirrowen {
namespace {

bool isFreeDrawReady(std::string_view shopKey, std::int64_t lastDraw)
{
    const auto wait = ItemMgr::getInstance().getShopData(shopKey, ShopCatalogue::kFreeDrawRow)->price;
    return BoardMgr::getInstance().getSvrTime() - lastDraw >= wait;
}

} // namespace

void FreeMgr::setFreeInfo(const FreeInfo& info)
{
    free_a_t = info.free_a_t;
    free_i_t = info.free_i_t;

    const auto& saves = SaveMgr::getInstance();
    // Without a stored file each kind begins a full wait now instead of paying at once.
    if (const auto saved = saves.loadDecodataLocal())
        decoTimes_ = *saved;
    else
        decoTimes_.fill(BoardMgr::getInstance().getSvrTime());
    // The server's time for this kind replaces the one from the file, so it must come after the
    // load and before the save.
    decoTimes_[FREE_RUBY] = info.free_ruby_t;
    saves.saveDecodataLocal();
}

bool FreeMgr::isAnmaiFreeDraw() const
{
    return isFreeDrawReady(Const::SHOP_ANIMAL, free_a_t);
}

bool FreeMgr::isItemFreeDraw() const
{
    return isFreeDrawReady(Const::SHOP_ITEM, free_i_t);
}

void FreeMgr::setDecoT(int kind, std::int64_t time)
{
    if (isKind(kind))
        decoTimes_[kind] = time;
}

bool FreeMgr::isRewardDeco(int kind) const
{
    // The kind is checked first because secondsToReward() answers 0 for an unknown one, which
    // would pass as ready.
    return isKind(kind) && secondsToReward(kind) <= 0;
}

std::string FreeMgr::getDewardDecoStr(int kind) const
{
    return fmt::format("<font color='#00CCFF'>{}</font> {}", clockText(secondsToReward(kind)), tr("후 ", "", ""));
}

// Goes below zero once a reward is overdue. Paid at 1000 with a cool-down of 600, it gives 100 at
// 1500 and -100 at 1700.
std::int64_t FreeMgr::secondsToReward(int kind) const
{
    return isKind(kind) ? decoTimes_[kind] + coolDownSeconds(kind) - BoardMgr::getInstance().getSvrTime() : 0;
}

} // namespace mirrowen
