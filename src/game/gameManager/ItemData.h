// One piece of equipment. Its stats are its base values plus the bonus of its grade and level.
// Grade, level and experience are kept within the item tables.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/Rows.h"
#include "game/gameManager/tables/ItemRules.h"
#include "game/gameManager/tables/Stats.h"

namespace mirrowen {

class ItemData {
public:
    explicit ItemData(const ItemRow& row);

    int lv() const { return progress_.lv; }
    int exp() const { return progress_.exp; } // gathered within the level
    void setProgress(ItemProgress progress);

    Stats stats() const;
    int p_num() const { return stats().power; }
    int e_num() const { return stats().energy; }
    int s_num() const { return stats().speed; }

    const int idx;
    const int itemcode; // the kind, counted from 1
    const int gradeNum;
    const std::int64_t regtime;

    bool newF = false;

private:
    const Stats base_;
    ItemProgress progress_;
};

} // namespace mirrowen
