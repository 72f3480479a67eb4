/*
 * Keeps an animal's level, stats, worn item and cage consistent with one another. The constructor
 * derives the fixed traits from the kind code first, and the setters it then calls build on them.
 */
#include "game/gameManager/AnimalData.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/KindCode.h"

#include <algorithm>

namespace mirrowen {

AnimalData::AnimalData(const AnimalRow& row)
    : idx(row.idx), code(row.code), grade(kindCode::grade(code)), gradeNum(kindCode::gradeNum(grade)),
      area(kindCode::area(code)), order(kindCode::order(code)), regtime(row.regtime), condt(row.condt),
      farmIdx_(row.farm_idx)
{
    setLv(row.lv);
    setExp(row.exp);
    setItemIdx(row.item_idx);
}

AnimalPtr AnimalData::makeEvolutionStar()
{
    return std::make_shared<AnimalData>(AnimalRow{.code = std::string(kStarCode)});
}

void AnimalData::setLv(int lv)
{
    // The star has no level. For other animals gradeNum must already be set, as it gives the upper
    // limit.
    lv_ = isEvolutionStar() ? 0 : std::clamp(lv, 1, AnimalRules::maxLevel(gradeNum));
    stats_ = AnimalRules::getAnimalStatForLv(code, lv_);
}

void AnimalData::setExp(int bites)
{
    // A full count is not kept: 5 bites become 4, so raising the level is up to the caller.
    exp_ = std::clamp(bites, 0, InGameConst::FEED_MAX_EAT - 1);
}

void AnimalData::setItemIdx(int itemIdx)
{
    itemIdx_ = itemIdx;
    const auto item = ItemMgr::getInstance().getItemDataAsIdx(itemIdx);
    itemcode_ = item ? item->itemcode : kNoItem;
}

void AnimalData::setFarmIdx(int farmIdx)
{
    // A move from cage to cage keeps the clock running, so no gold is lost by it.
    if (farmIdx_ == kStorage && farmIdx > 0)
        goldT = BoardMgr::getInstance().getSvrTime();
    farmIdx_ = farmIdx;
}

Stats AnimalData::getTotalStatus() const
{
    // Power above 0 marks an opponent, whose item is not among the player's and cannot be looked
    // up.
    if (cpuTotals_.power > 0)
        return cpuTotals_;
    const auto item = ItemMgr::getInstance().getItemDataAsIdx(itemIdx_);
    return item ? stats_ + item->stats() : stats_;
}

void AnimalData::setCpuStat(int itemcode, Stats totals)
{
    itemcode_ = ItemRules::isItemKind(itemcode) ? itemcode : kNoItem;
    cpuTotals_ = totals;
}

int AnimalData::areaNum() const
{
    return kindCode::areaNum(area);
}

std::int64_t AnimalData::getLeftT() const
{
    return condt - BoardMgr::getInstance().getSvrTime();
}

} // namespace mirrowen
