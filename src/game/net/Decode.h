// Turns the objects of a reply into the typed rows that the model and the screens take.
#pragma once

#include "game/gameManager/FriData.h"
#include "game/gameManager/NoticeData.h"
#include "game/gameManager/RankData.h"
#include "game/gameManager/Rows.h"
#include "game/net/Messages.h"
#include "game/net/Reply.h"

namespace mirrowen::net::decode {

UserInfo userInfo(Value info);
FreeInfo freeInfo(Value info);
QuestInfo questInfo(Value info);
NoticeData notice(Value row);

TownRow plot(Value row);
ItemRow item(Value row);
ItemRow visitedItem(Value row);

// The server names an animal's keys in one way when it lists a town, and in another when it hands out a new one.
AnimalRow listedAnimal(Value row);
AnimalRow newAnimal(Value row);
AnimalRow newCagedAnimal(Value row);

// Nothing for a number that stands for no contest.
std::optional<ContestType> contestType(Value number);
ContestOpponent opponent(Value row);
ContestStanding standing(Value result);

RankList rankList(Value list);
FriData player(Value row, std::string_view numberKey);
RewardSummary rewardSummary(Value result);

HouseAd houseAd(Value row);
AdSettings adSettings(Value result);

} // namespace mirrowen::net::decode
