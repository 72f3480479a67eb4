/*
 * Owns the item list and a working copy of the shop's tabs. Rows come in through append(), which
 * turns away unknown kinds. The marks for new items live in a local file, applied after a full
 * load and saved again when an item is drawn. A notice can change waits in the copied tabs, where
 * FreeMgr reads them as prices.
 */
#include "game/gameManager/ItemMgr.h"

#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/ListSearch.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Const.h"
#include "game/util/TextParse.h"

#include <tuple>

namespace mirrowen {

void ItemMgr::init()
{
    items_.clear();
    // A copy, so chkFreeDrawT() can change prices without touching the catalogue, and another
    // init() brings the original ones back.
    tabs_.assign(shopTabs().begin(), shopTabs().end());
}

ItemPtr ItemMgr::append(const ItemRow& row)
{
    return isItemKind(row.itemcode) ? items_.emplace_back(std::make_shared<ItemData>(row)) : nullptr;
}

void ItemMgr::initItemData(const std::vector<ItemRow>& rows)
{
    items_.clear();
    for (const auto& row : rows)
        append(row);
    // The file may name items that are no longer owned; those find no record and are passed over.
    for (const int idx : SaveMgr::getInstance().loadNewItemLocal())
        if (const auto item = withIdx(items_, idx))
            item->newF = true;
}

ItemPtr ItemMgr::inputItemData(const ItemRow& drawn)
{
    auto item = append(drawn);
    if (item) {
        // Marked before the save, so that the new item is among those getLocalSaveArray() lists.
        item->newF = true;
        SaveMgr::getInstance().saveNewItemLocal();
    }
    return item;
}

void ItemMgr::removeItemData(int idx)
{
    // An unknown idx gives null, which matches nothing, because append() puts no null in the list.
    std::erase(items_, withIdx(items_, idx));
}

ItemPtr ItemMgr::getItemDataAsIdx(int idx) const
{
    return idx > 0 ? withIdx(items_, idx) : nullptr;
}

std::vector<int> ItemMgr::getLocalSaveArray() const
{
    std::vector<int> idxs;
    for (const auto& item : items_)
        if (item->newF)
            idxs.push_back(item->idx);
    return idxs;
}

ItemProgress ItemMgr::calcLvPlusExp(const ItemData& item, int addedExp)
{
    return addItemExp(item.gradeNum, {item.lv(), item.exp()}, addedExp);
}

ItemList& ItemMgr::setOrder(ItemList& list, std::string_view order)
{
    // Tuples compare from left to right: grade 2 at level 9 sorts below grade 3 at level 1, and
    // the item code only settles ties.
    const auto byGrade = [](const ItemData& item) { return std::tuple(item.gradeNum, item.lv(), item.itemcode); };
    const auto byLevel = [](const ItemData& item) { return std::tuple(item.lv(), item.gradeNum, item.itemcode); };
    // An order that is none of these four leaves the list as it stands.
    if (order == Const::ORDER_GRADE_UP || order == Const::ORDER_GRADE_DN)
        sortByKey(list, byGrade, order == Const::ORDER_GRADE_DN);
    else if (order == Const::ORDER_LEVEL_UP || order == Const::ORDER_LEVEL_DN)
        sortByKey(list, byLevel, order == Const::ORDER_LEVEL_DN);
    return list;
}

const ShopData* ItemMgr::getShopData(std::string_view shopKey, int index) const
{
    return rowOf(tabs_, shopKey, index);
}

void ItemMgr::chkFreeDrawT()
{
    const auto notices = BoardMgr::getInstance().getNoticeData(NoticeData::kFreeTimeEvent);
    // Without a notice the rows keep the wait they have.
    if (notices.empty())
        return;
    // The first notice sets every row that is priced in time, on whichever tab it stands.
    for (auto& tab : tabs_)
        for (auto& row : tab.rows)
            if (row.priceType == Const::PRICE_TIME)
                row.price = parseInt64(notices.front().data);
}

} // namespace mirrowen
