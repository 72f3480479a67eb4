/*
 * Checks how owned items are read from their rows, sorted, levelled and worn by animals. Items and
 * animals are logged in together, and the animal row's item_idx links the two. An animal's total
 * is worked out from its own level plus the worn item, so removing the item has to show in the
 * total.
 */
#include "game/gameManager/ItemMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/ModelFixture.h"

namespace mirrowen::test {
namespace {

class ItemMgrTest : public ModelFixture {
protected:
    ItemMgr& items = ItemMgr::getInstance();
};

TEST_F(ItemMgrTest, AWornItemAddsItsStatsForAsLongAsItIsOwned)
{
    account.items = {{.idx = 20, .itemcode = 44, .grade = 1, .lv = 5, .dp = 30, .de = 20, .ds = 10}};
    account.animals = {{.idx = 7, .code = "ACH01", .lv = 11, .item_idx = 20}};
    login();
    const auto cat = AnimalMgr::getInstance().getAnimalDataForIdx(7);
    const auto hat = items.getItemDataAsIdx(20);
    EXPECT_EQ(cat->itemcode(), 44);
    // Level 11 gives the cat 65, 65 and 88. The hat adds its own 30, 20 and 10 plus 12 on each for
    // level 5, that is 3 for each level above the first.
    EXPECT_EQ(cat->getTotalStatus(), (Stats{65 + 42, 65 + 32, 88 + 22}));
    EXPECT_EQ(AnimalMgr::getInstance().chkEqpItemAnimal(hat), cat);
    EXPECT_FALSE(AnimalMgr::getInstance().chkEqpItem(nullptr));

    // Level 5 needs 1800 and rises only once that is passed, so 1801 leaves 1 point at level 6,
    // where p_num is 30 + 15.
    hat->setProgress(ItemMgr::calcLvPlusExp(*hat, 1801));
    EXPECT_EQ(std::tuple(hat->lv(), hat->exp(), hat->p_num()), std::tuple(6, 1, 45));

    // An idx that is not owned changes nothing.
    items.removeItemData(21);
    EXPECT_EQ(items.getItemDataNum(), 1);
    items.removeItemData(20);
    EXPECT_EQ(cat->getTotalStatus(), (Stats{65, 65, 88}));
}

TEST_F(ItemMgrTest, SortsInFourOrders)
{
    account.items = {{.idx = 1, .itemcode = 9, .grade = 0, .lv = 5},
                     {.idx = 2, .itemcode = 1, .grade = 3, .lv = 1},
                     {.idx = 3, .itemcode = 2, .grade = 0, .lv = 5},
                     {.idx = 4, .itemcode = 9, .grade = 0, .lv = 1}};
    login();
    // Equal grades are ordered by level, equal levels by grade, and what is still equal by
    // itemcode, so each dn order is the exact reverse of its up order. An unknown order name
    // leaves the list as it was.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"other", {1, 2, 3, 4}},          {"order_grade_up", {4, 3, 1, 2}}, {"order_grade_dn", {2, 1, 3, 4}},
        {"order_level_up", {4, 2, 3, 1}}, {"order_level_dn", {1, 3, 2, 4}},
    };
    for (const auto& [order, expected] : cases) {
        std::vector<int> idxs;
        for (const auto& item : ItemMgr::setOrder(items.getItemDataAll(), order))
            idxs.push_back(item->idx);
        EXPECT_EQ(idxs, expected) << order;
    }
}

TEST_F(ItemMgrTest, SkipsUnknownKindsAndBringsTheRestIntoRange)
{
    account.items = {{.idx = 20, .itemcode = 45},
                     {.idx = 21, .itemcode = 1, .grade = 9, .lv = 99, .exp = -3},
                     {.idx = 0, .itemcode = 1}};
    login();
    // An unknown itemcode, idx 0 and a row without an itemcode are all left out.
    EXPECT_FALSE(items.getItemDataAsIdx(20) || items.getItemDataAsIdx(0) || items.inputItemData({.idx = 22}));
    const auto item = items.getItemDataAsIdx(21);
    // Grade 9 drops to 5, level 99 to 20 and exp -3 rises to 0. The 190 is 19 levels above the
    // first at 10 each.
    EXPECT_EQ(std::tuple(item->gradeNum, item->lv(), item->exp(), item->s_num()), std::tuple(5, 20, 0, 190));
}

} // namespace
} // namespace mirrowen::test
