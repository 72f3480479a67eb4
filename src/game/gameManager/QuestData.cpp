/*
 * Turns a quest's claimed level into what the player reads: the goal, the name and the description
 * of the level being worked on. Once the ladder is done, the catalogue's closing goal stands in
 * for the missing step.
 */
#include "game/gameManager/QuestData.h"

#include <fmt/core.h>

#include <algorithm>

namespace mirrowen {

QuestData::QuestData(int cate, int type)
    : questCate(cate), questType(type), ladder_(QuestCatalogue::questLadder(cate, type))
{
}

void QuestData::setNowLv(int lv)
{
    // With three steps maxLv() is 4, so a level of 9 becomes 3, which is finished, and -2 becomes
    // 0.
    nowLv_ = std::clamp(lv, 0, maxLv() - 1);
}

int QuestData::goal() const
{
    return isFinished() ? QuestCatalogue::closingGoal(questCate, questType) : currentStep()->goal;
}

std::string QuestData::questName() const
{
    return fmt::format("{} Lv. {}", QuestCatalogue::questBaseName(questCate, questType),
                       isFinished() ? nowLv_ : nowLv_ + 1);
}

std::string QuestData::questDesc() const
{
    constexpr std::string_view kGoalMarker = "STR1";
    auto text = QuestCatalogue::questDescTemplate(questCate, questType);
    if (const auto marker = text.find(kGoalMarker); marker != std::string::npos)
        text.replace(marker, kGoalMarker.size(), std::to_string(goal()));
    return text;
}

} // namespace mirrowen
