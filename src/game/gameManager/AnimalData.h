// One animal: the player's, a visited player's, a contest opponent, or the evolution star that stands for paying
// rubies. Grade, habitat and stats follow from the kind code and the level, which is kept within the grade's range.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/Rows.h"
#include "game/gameManager/tables/Stats.h"

#include <string_view>

namespace mirrowen {

class AnimalData {
public:
    static constexpr std::string_view kStarCode = "RUBY";
    static constexpr int kNoItem = -1;
    static constexpr int kStorage = -1;

    // What a level save tells the server.
    struct SaveObj {
        int item_idx;
        int skin;
        int lv;
    };

    // Looks the worn item up among the player's, so those must be loaded first.
    explicit AnimalData(const AnimalRow& row);

    static AnimalPtr makeEvolutionStar();
    bool isEvolutionStar() const { return code == kStarCode; }

    int lv() const { return lv_; }
    void setLv(int lv); // the stats follow

    int exp() const { return exp_; } // bites eaten within the level
    void setExp(int bites);

    int item_idx() const { return itemIdx_; }
    int itemcode() const { return itemcode_; } // kNoItem when there is nothing to draw
    void setItemIdx(int itemIdx);

    int farmIdx() const { return farmIdx_; }
    void setFarmIdx(int farmIdx); // gold starts to accrue on leaving storage

    // The stats of its kind and level, without the worn item, and then with it.
    const Stats& stats() const { return stats_; }
    int p_num() const { return stats_.power; }
    int e_num() const { return stats_.energy; }
    int s_num() const { return stats_.speed; }
    Stats getTotalStatus() const;

    // Fixes an opponent's worn item kind and total stats.
    void setCpuStat(int itemcode, Stats totals);

    int areaNum() const;
    std::int64_t getLeftT() const; // the animal is busy while this is above 0
    SaveObj getSaveObj() const { return {itemIdx_, skin, lv_}; }

    static constexpr int skin = 1; // of the baby form

    const int idx;
    const std::string code;
    const std::string grade;
    const int gradeNum;
    const std::string area;
    const int order;
    const std::int64_t regtime;

    std::int64_t goldT = 0; // since when its gold accrues
    std::int64_t condt;     // until when it rests or walks
    bool newF = false;
    bool favF = false; // locked against sale and use as material

private:
    int lv_ = 0;
    int exp_ = 0;
    int itemIdx_ = kNoItem;
    int itemcode_ = kNoItem;
    int farmIdx_;
    Stats stats_;
    Stats cpuTotals_;
};

} // namespace mirrowen
