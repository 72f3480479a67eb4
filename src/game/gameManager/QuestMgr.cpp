/*
 * Judges quests by measuring the model afresh against the goal of the level being worked on.
 * init() builds the quests, and initData() then lays the server's claimed levels and the device's
 * announced ones over them, so the quests must exist by then. The claim check of one quest, its
 * progress text and its toast look it up through getQuestData(), whose null for an unknown quest
 * makes them do nothing.
 */
#include "game/gameManager/QuestMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/views/GameView.h"
#include "game/views/Views.h"

#include <algorithm>

namespace mirrowen {
namespace {

// Cages of levels 2 and 5 in one habitat give 5, and a habitat without a cage gives 0.
int highestCage(std::string_view habitat)
{
    int highest = 0;
    for (const auto& cage : TownMgr::getInstance().getFarmExData())
        if (cage->area() == habitat)
            highest = std::max(highest, cage->lv());
    return highest;
}

int highestMill()
{
    int highest = 0;
    for (const auto& mill : TownMgr::getInstance().getFeedData())
        highest = std::max(highest, mill->lv());
    return highest;
}

std::int64_t measureTownQuest(int type)
{
    switch (type) {
    case QuestMgr::QUEST_TOWN_EX: return DataMgr::getInstance().townLv();
    case QuestMgr::QUEST_FARM_H_LV: return highestCage(Const::AREA_HOUSE);
    case QuestMgr::QUEST_FARM_L_LV: return highestCage(Const::AREA_LAND);
    case QuestMgr::QUEST_FARM_W_LV: return highestCage(Const::AREA_WOOD);
    case QuestMgr::QUEST_FARM_S_LV: return highestCage(Const::AREA_WATER);
    case QuestMgr::QUEST_ANIMAL_KIND: return AnimalMgr::getInstance().getCollAnimalKind();
    case QuestMgr::QUEST_ANIMAL_NUM: return AnimalMgr::getInstance().getAnimalNum();
    case QuestMgr::QUEST_ITEM_NUM: return ItemMgr::getInstance().getItemDataNum();
    case QuestMgr::QUEST_CONTEST_SLAM: return BoardMgr::getInstance().mySlamTotalPoint();
    case QuestMgr::QUEST_CONTEST_RUN: return BoardMgr::getInstance().myRunTotalPoint();
    case QuestMgr::QUEST_FEED_LV: return highestMill();
    default: return 0;
    }
}

std::int64_t measure(const QuestData& quest)
{
    if (quest.questCate == QuestMgr::QUEST_CATE_NORMAL)
        return measureTownQuest(quest.questType);
    // Outside the normal category `questType` is an index into animalKinds(), so those quests
    // follow the order of the animal catalogue.
    const auto* kind = AnimalMgr::getInstance().getAnimalResource(animalKinds()[quest.questType].code);
    return AnimalRules::collectionStages(kind->maxLv);
}

bool isClaimable(const QuestPtr& quest)
{
    // The finished test has to stand before the measuring: goal() still answers with the closing
    // goal then, and reaching it would make a quest claimable that has no level left.
    return quest && !quest->isFinished() && measure(*quest) >= quest->goal();
}

// Type 3 is "n3" among the normal quests and "c3" among the others. The letter keeps the two
// categories apart in the one map that is saved on the device.
std::string toastKey(const QuestData& quest)
{
    return (quest.questCate == QuestMgr::QUEST_CATE_NORMAL ? "n" : "c") + std::to_string(quest.questType);
}

} // namespace

void QuestMgr::init()
{
    for (const int cate : {QUEST_CATE_NORMAL, QUEST_CATE_COL}) {
        // Clearing first lets a second call start over instead of appending. A quest's place in
        // its list equals its type, which getQuestData() and getSaveStr() rely on.
        quests_[cate].clear();
        for (int type = 0; type < questCount(cate); ++type)
            quests_[cate].push_back(std::make_shared<QuestData>(cate, type));
    }
}

void QuestMgr::initData(const QuestInfo& info)
{
    const auto announced = SaveMgr::getInstance().loadQuestdataLocal().value_or(LevelsByKey{});
    for (const int cate : {QUEST_CATE_NORMAL, QUEST_CATE_COL}) {
        const auto claimed = decodeProgress(cate, cate == QUEST_CATE_NORMAL ? info.qd_n : info.qd_c);
        for (const auto& quest : quests_[cate]) {
            quest->setNowLv(claimed[quest->questType]);
            const auto entry = announced.find(toastKey(*quest));
            // The -1 lies below every claimed level, so without a local entry even the toast for
            // level 0 is still to come.
            quest->popLv = entry == announced.end() ? QuestData::kNeverAnnounced : entry->second;
        }
    }
}

QuestPtr QuestMgr::getQuestData(int cate, int index) const
{
    return index >= 0 && index < questCount(cate) ? quests_[cate][index] : nullptr;
}

bool QuestMgr::chkQuestClear(int cate, int index) const
{
    return isClaimable(getQuestData(cate, index));
}

bool QuestMgr::anyClaimable(int cate) const
{
    return std::ranges::any_of(quests_[cate], isClaimable);
}

std::string QuestMgr::getClearStat(int cate, int index) const
{
    const auto quest = getQuestData(cate, index);
    return quest && !quest->isFinished() ? fmt::format("{}/{}", measure(*quest), quest->goal()) : "";
}

void QuestMgr::chkQuestPop(int cate, int index)
{
    const auto quest = getQuestData(cate, index);
    // With `nowLv` 2 and `popLv` 1 the toast is shown and `popLv` becomes 2; the next call stops
    // here until a claim raises `nowLv` to 3. Whether the level can be claimed is not tested here,
    // but by announceIfCleared().
    if (!quest || quest->popLv >= quest->nowLv())
        return;
    quest->popLv = quest->nowLv();
    if (auto* game = views().game.get()) {
        game->showCustomPopup(Const::POPUP_REWARD_POP, quest);
        game->updateTopQuestNewMark();
    }
    saveLocalData();
}

void QuestMgr::announceIfCleared(int cate, int index)
{
    if (chkQuestClear(cate, index))
        chkQuestPop(cate, index);
}

void QuestMgr::saveLocalData() const
{
    LevelsByKey announced;
    for (const auto& category : quests_)
        for (const auto& quest : category)
            announced.emplace(toastKey(*quest), quest->popLv);
    SaveMgr::getInstance().saveQuestdataLocal(announced);
}

std::string QuestMgr::getSaveStr(int cate, int index) const
{
    std::vector<int> levels;
    levels.reserve(questCount(cate));
    // Only the encoded copy is raised, not the quest: levels 2, 0, 5 with index 1 are encoded as
    // 2, 1, 5, and `nowLv` waits for setNowLv().
    for (int type = 0; type < questCount(cate); ++type)
        levels.push_back(quests_[cate][type]->nowLv() + (type == index ? 1 : 0));
    return encodeProgress(levels);
}

} // namespace mirrowen
