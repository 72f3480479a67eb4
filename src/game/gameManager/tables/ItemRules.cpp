/*
 * Computes item figures as a grade's table value plus a linear part for the level. Grade and level
 * are clamped first, so the table index stays in range and level 1 adds nothing.
 */
#include "game/gameManager/tables/ItemRules.h"

#include "game/main/Const.h"

#include <algorithm>

namespace mirrowen {
namespace {

constexpr int kNeedExpPerLevel = 50;

int ofGrade(const std::array<int, 6>& table, int gradeNum)
{
    return table[std::clamp(gradeNum, Const::GRADE_NUM_C, Const::GRADE_NUM_SSS)];
}

int levelsGained(int lv)
{
    return std::clamp(lv, 1, ItemRules::ITEM_MAX_LEVEL) - 1;
}

} // namespace

int ItemRules::getItemPlusStatForLv(int gradeNum, int lv)
{
    return ofGrade(ITEM_STATUS_VALUE, gradeNum) * levelsGained(lv);
}

int ItemRules::getNeedExp(int gradeNum, int lv)
{
    return ofGrade(ITEM_NEED_EXP, gradeNum) + kNeedExpPerLevel * levelsGained(lv);
}

int ItemRules::getMatExp(int gradeNum)
{
    return ofGrade(ITEM_MAT_EXP, gradeNum);
}

ItemProgress ItemRules::addItemExp(int gradeNum, ItemProgress from, int addedExp)
{
    int exp = from.exp + addedExp;
    for (int lv = from.lv; lv < ITEM_MAX_LEVEL; ++lv) {
        // Grade C at level 1 with 450 experience spends 200, then keeps 250 as a full bar at level
        // 2; 451 reaches level 3 with 1 left.
        if (exp <= getNeedExp(gradeNum, lv))
            return {lv, exp};
        exp -= getNeedExp(gradeNum, lv);
    }
    return {ITEM_MAX_LEVEL, 0};
}

} // namespace mirrowen
