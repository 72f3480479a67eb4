// The 11 town quests and the 40 collection quests: their ladders of goals and rewards, their texts, and the
// progress strings in which the server records the claimed levels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

struct QuestStep {
    int goal;
    int rewardKind; // one of Const::PRICE_*
    std::int64_t reward;
};

struct QuestCatalogue {
    static constexpr int QUEST_CATE_NORMAL = 0;
    static constexpr int QUEST_CATE_COL = 1;
    static constexpr int QUEST_NUM_NORMAL = 11;
    static constexpr int QUEST_NUM_COL = 40; // one for each animal kind, in catalogue order

    static constexpr int QUEST_TOWN_EX = 0;
    static constexpr int QUEST_FARM_H_LV = 1;
    static constexpr int QUEST_FARM_L_LV = 2;
    static constexpr int QUEST_FARM_W_LV = 3;
    static constexpr int QUEST_FARM_S_LV = 4;
    static constexpr int QUEST_ANIMAL_KIND = 5;
    static constexpr int QUEST_ANIMAL_NUM = 6;
    static constexpr int QUEST_ITEM_NUM = 7;
    static constexpr int QUEST_CONTEST_SLAM = 8;
    static constexpr int QUEST_CONTEST_RUN = 9;
    static constexpr int QUEST_FEED_LV = 10;

    // 0 for an unknown category.
    static int questCount(int cate);

    // The claimable levels in order. Empty for an unknown quest.
    static std::span<const QuestStep> questLadder(int cate, int type);

    // These three take a known quest. The closing goal is what a finished quest shows; "STR1" stands for the goal.
    static int closingGoal(int cate, int type);
    static std::string questBaseName(int cate, int type);
    static std::string questDescTemplate(int cate, int type);

    // One character for each quest of a category. Whatever is missing or unreadable counts as level 0.
    static std::vector<int> decodeProgress(int cate, std::string_view progress);
    static std::string encodeProgress(std::span<const int> levels);
};

} // namespace mirrowen
