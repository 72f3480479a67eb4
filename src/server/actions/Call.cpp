/*
 * Checks and changes the call's own copy of the player, and throws through require when a check
 * fails.
 */
#include "server/actions/Call.h"

#include "game/gameManager/tables/PurseRules.h"
#include "game/gameManager/tables/TownRules.h"
#include "server/Town.h"
#include "server/Tuning.h"

#include <algorithm>

namespace mirrowen::server {
Plot Call::ownOpenPlot(int id) const
{
    // The tutorial builds on the device alone, and its end expects the town untouched.
    require(!player.inTutorial);
    Plot plot = own<Plot>(id);
    require(isOpen(plot, player));
    return plot;
}

bool Call::hasCome(std::int64_t time) const
{
    // The slack lets an action in slightly early: with a slack of 5 and a time of 100, it passes
    // from 95 on.
    return now + tuning::kClockSlackSeconds >= time;
}

void Call::takeReportedPurse()
{
    player.gold = request.amount("gold");
    player.feed = request.amount("feed");
}

void Call::payGold(std::int64_t price)
{
    require(player.gold >= price);
    player.gold -= price;
}

void Call::payRubies(std::int64_t price, std::string_view shortageCode)
{
    require(player.rubies >= price, shortageCode);
    player.rubies -= price;
}

void Call::noteGoldSpent(std::int64_t price)
{
    // Takes no more than is there: a price of 50 against 30 gold leaves 0, not -20.
    player.gold -= std::min(price, player.gold);
}

void Call::gainExp(std::int64_t exp)
{
    player.townExp = TownRules::capTownExp(player.townExp + exp);
}

void Call::gainHearts(int hearts)
{
    // Hearts over the cap are lost, not refused.
    player.hearts = std::min(player.hearts + hearts, PurseRules::kMaxHearts);
}

} // namespace mirrowen::server
