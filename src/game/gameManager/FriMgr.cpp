/*
 * Keeps one visited town and answers from its stored lists. A visit is first requested through
 * ConnectMgr, and setTempFriData() later swaps in player and town together. Random players are
 * used up in the order they came, and an empty queue asks for more players instead of a town.
 */
#include "game/gameManager/FriMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ListSearch.h"
#include "game/gameManager/TownData.h"
#include "game/main/Const.h"
#include "game/net/ConnectMgr.h"
#include "game/views/AdMgrView.h"
#include "game/views/Views.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kHeartBubbleChance = 0.05;
constexpr double kHelpBubbleChance = 0.6;
// Counts from the first look to the last, so these constants must stay consecutive for chkFriPop()
// to pick among them.
constexpr int kHelpBubbleLooks = Const::TOWN_POP_HELP4 - Const::TOWN_POP_HELP1 + 1;

} // namespace

void FriMgr::goRankFri(const FriData& player)
{
    ConnectMgr::getInstance().getFriData(player);
}

bool FriMgr::goRandFri()
{
    if (randomQueue_.empty()) {
        ConnectMgr::getInstance().getRandFriIdList(NextAct::GoFri);
        return false;
    }
    goRankFri(randomQueue_.front());
    // Removed only after the call, which works on a reference to this very entry.
    randomQueue_.pop_front();
    return true;
}

void FriMgr::inputRandFriId(const std::vector<FriData>& players)
{
    randomQueue_.insert(randomQueue_.end(), players.begin(), players.end());
}

void FriMgr::setTempFriData(FriData player, Town town)
{
    visited_ = std::move(player);
    town_ = std::move(town);
    // Both limits count per visit, so a new town starts with its full share of bubbles.
    helpBubbles_ = 0;
    heartBubbleShown_ = false;
}

TownPtr FriMgr::getTownDataIdx(int idx) const
{
    return withIdx(town_.plots, idx);
}

AnimalList FriMgr::getFarmAnimalData(int farmIdx) const
{
    // This is a new list of the same shared records, so sorting it leaves the town's own order
    // alone.
    auto residents = allOf(town_.animals, [farmIdx](const AnimalData& animal) { return animal.farmIdx() == farmIdx; });
    AnimalMgr::setOrder(residents, Const::ORDER_LEVEL_DN);
    return residents;
}

ItemPtr FriMgr::getItemDataAsIdx(int idx) const
{
    return idx == 0 ? nullptr : withIdx(town_.items, idx);
}

std::optional<int> FriMgr::chkFriPop(int animalCount, std::string_view help)
{
    // Any text but "0" counts as a waiting heart, even an empty one.
    const bool heartWaits = help != "0";
    if (!heartWaits && animalCount < 1)
        return std::nullopt;
    if (rollHeartBubble())
        return Const::TOWN_POP_HEART;
    // A cage with a waiting heart gets no help bubble. The counter rises only for bubbles really
    // given, so a failed roll does not use up the visit's limit.
    if (heartWaits || helpBubbles_ >= MAX_FRI_POP || !rng().chance(kHelpBubbleChance))
        return std::nullopt;
    ++helpBubbles_;
    return Const::TOWN_POP_HELP1 + rng().below(kHelpBubbleLooks);
}

bool FriMgr::rollHeartBubble()
{
    const auto& ads = views().adMgr;
    // Needs luck, a loaded view with a video ad, and no earlier heart bubble in this visit. The
    // null check has to stand before the call on the view.
    const bool shown = rng().chance(kHeartBubbleChance) && ads && ads->hasVideoAd() && !heartBubbleShown_;
    heartBubbleShown_ |= shown;
    return shown;
}

int FriMgr::townLv() const
{
    return DataMgr::getFriTownLv(visited_.exp);
}

} // namespace mirrowen
