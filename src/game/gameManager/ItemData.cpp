/*
 * Builds an item from a row, pulling values that lie outside the item tables back into range, and
 * adds up its stats anew on each request.
 */
#include "game/gameManager/ItemData.h"

#include "game/main/Const.h"

#include <algorithm>

namespace mirrowen {
namespace {

// Far above any real item, and low enough that no sum of stats overflows.
constexpr int kBaseStatLimit = 1'000'000;

int baseStat(int sent)
{
    return std::clamp(sent, 0, kBaseStatLimit);
}

} // namespace

ItemData::ItemData(const ItemRow& row)
    : idx(row.idx), itemcode(row.itemcode), gradeNum(std::clamp(row.grade, Const::GRADE_NUM_C, Const::GRADE_NUM_SSS)),
      regtime(row.regtime), base_{baseStat(row.dp), baseStat(row.de), baseStat(row.ds)}
{
    // Needs the grade, which the initialisers have already set, to find the experience limit.
    setProgress({row.lv, row.exp});
}

void ItemData::setProgress(ItemProgress progress)
{
    // The level is settled first because the limit on experience is looked up by it: a level of 0
    // becomes 1, and the experience is then held to what level 1 needs.
    progress_.lv = std::clamp(progress.lv, 1, ItemRules::ITEM_MAX_LEVEL);
    progress_.exp = std::clamp(progress.exp, 0, ItemRules::getNeedExp(gradeNum, progress_.lv));
}

Stats ItemData::stats() const
{
    return base_ + Stats::all(ItemRules::getItemPlusStatForLv(gradeNum, lv()));
}

} // namespace mirrowen
