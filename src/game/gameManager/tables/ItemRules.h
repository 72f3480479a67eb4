// The arithmetic of items: experience, what a material gives and costs, the level bonus and the sell price.
// The tables go by grade number, C to SSS. The functions take a grade outside them as the nearest one inside.
#pragma once

#include <array>
#include <cstdint>

namespace mirrowen {

struct ItemProgress {
    int lv = 1;
    int exp = 0;

    bool operator==(const ItemProgress&) const = default;
};

struct ItemRules {
    static constexpr int ITEM_MAX_LEVEL = 20;
    static constexpr int kItemKindCount = 44; // kinds are counted from 1

    static constexpr std::array<int, 6> ITEM_NEED_EXP{200, 1600, 3000, 4400, 5800, 7200};
    static constexpr std::array<int, 6> ITEM_MAT_EXP{200, 1600, 3000, 4400, 5800, 7200};
    static constexpr std::array<std::int64_t, 6> ITEM_MAT_PRICE{100, 400, 1000, 2200, 4600, 9400};
    static constexpr std::array<int, 6> ITEM_STATUS_VALUE{2, 3, 5, 7, 8, 10};
    static constexpr std::array<std::int64_t, 6> ITEM_SELL_PRICE{125, 250, 500, 1000, 2000, 4000};

    static constexpr bool isItemKind(int itemcode) { return itemcode >= 1 && itemcode <= kItemKindCount; }

    static int getItemPlusStatForLv(int gradeNum, int lv);
    static int getNeedExp(int gradeNum, int lv);
    static int getMatExp(int gradeNum);

    // A level rises only when its need is passed: an exact fill leaves a full bar. The top level keeps no experience.
    static ItemProgress addItemExp(int gradeNum, ItemProgress from, int addedExp);
};

} // namespace mirrowen
