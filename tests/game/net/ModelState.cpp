/*
 * Flattens the player's model and saved files into a map of short texts, read from the managers'
 * singletons. readModelState() gathers counters first, then one entry per animal, item and plot,
 * then the account and favourites. Two such maps can be compared entry by entry, as
 * LinkFixture::takeChanges() does: a sold animal is a missing name, a raised level a different
 * text.
 */
#include "game/net/ModelState.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"

#include <fmt/core.h>

namespace mirrowen::test {

namespace {

// "live/saved" for the two that the device keeps.
void readCounters(ModelState& state)
{
    const auto& data = DataMgr::getInstance();
    const auto& waits = FreeMgr::getInstance();
    // With no user file the saved half shows the values of a default UserSave, so the entry exists
    // either way.
    const UserSave saved = SaveMgr::getInstance().loadUserdataLocal().value_or(UserSave{});
    state["gold"] = fmt::format("{}/{}", data.userGold(), saved.gold);
    state["feed"] = fmt::format("{}/{}", data.userFeed(), saved.feed);
    state["ruby"] = std::to_string(data.userRuby());
    state["heart"] = std::to_string(data.heart());
    state["power"] = std::to_string(data.powerup);
    state["exp"] = std::to_string(data.townExp());
    state["slots"] = fmt::format("{},{}", data.animalSlotLv(), data.itemSlotLv());
    // Six values without separators inside a group: with each of them at 1 this reads "111,111".
    state["coupons"] = fmt::format("{}{}{},{}{}{}", data.free_a_g1, data.free_a_g2, data.free_a_r1, data.free_i_g1,
                                   data.free_i_g2, data.free_i_r1);
    state["waits"] = fmt::format("{},{},{}", waits.free_a_t, waits.free_i_t, waits.getDecoTObj()[FreeMgr::FREE_RUBY]);
    state["park"] = data.getParkData(1);
    // The quest must exist, so the quests have to be loaded before a snapshot is taken.
    state["quest"] = std::to_string(QuestMgr::getInstance().getQuestData(0, 1)->nowLv());
}

void readRecords(ModelState& state)
{
    auto& animals = AnimalMgr::getInstance();
    for (const AnimalSave& row : animals.getLocalSaveArray()) {
        // The saved rows supply just the idx; the text comes from the live animal. One of code
        // ACH01 at level 20 in plot 101 reads "ACH01:20@101", one in storage ends in "@-1".
        const AnimalPtr animal = animals.getAnimalDataForIdx(row.idx);
        state[fmt::format("animal{}", row.idx)] =
            fmt::format("{}:{}@{}", animal->code, animal->lv(), animal->farmIdx());
    }
    for (const ItemPtr& item : ItemMgr::getInstance().getItemDataAll())
        state[fmt::format("item{}", item->idx)] = fmt::format("{}:{}", item->itemcode, item->gradeNum);
    // A plot of area H at level 1 on tile 1,1 reads "H1@1,1". Help has its own entry, so a change
    // of helper doesn't show as a change of the building.
    for (const TownPtr& plot : TownMgr::getInstance().getTownDataAll()) {
        state[fmt::format("plot{}", plot->idx)] =
            fmt::format("{}{}@{},{}", plot->area(), plot->lv(), plot->tx, plot->ty);
        state[fmt::format("help{}", plot->idx)] = plot->help;
    }
    // Counts the animals in the file, so a change to the live list that never reached the file can
    // be noticed.
    state["savedAnimals"] = std::to_string(SaveMgr::getInstance().loadAnimalLocal().size());
}

} // namespace

ModelState readModelState()
{
    ModelState state;
    readCounters(state);
    readRecords(state);
    const auto& saves = SaveMgr::getInstance();
    // Always entered, and empty when nobody is logged in; takeChanges() relies on that to
    // recognise a wipe.
    state["custno"] = saves.getCustno().value_or("");
    state["found"] = saves.getTempUser() ? saves.getTempUser()->custno + ':' + saves.getTempUser()->nick : "";
    state["profile"] = saves.getNick() + ':' + DataMgr::getInstance().userThumb;
    // Keeps the list's own order, so a new ranking counts as a change. An empty list makes no
    // entry at all, and losing the last row therefore shows as "favs=gone".
    for (const RankData& row : *BoardMgr::getInstance().getLikeList(LikeCate::Fav))
        state["favs"] += row.nick + ';';
    return state;
}

} // namespace mirrowen::test
