// Every action of the game: its handler, which returns the reply's `result`, and the codes that it is refused with.
#pragma once

#include "server/actions/Call.h"

namespace mirrowen::server {

// Whether the request's `gold` and `feed` are the device's counts.
enum class Purse { NotSent, Reported };

struct PlayerAction {
    std::string_view flag;
    Json (*handler)(Call&);
    Purse purse = Purse::NotSent;
    std::string_view refusalCode = errors::kRefused;
    std::string_view strangerCode = refusalCode; // for an account that is unknown or not this device's
};

struct DeviceAction {
    std::string_view flag;
    Json (*handler)(DeviceCall&);
};

// Null for another flag.
const PlayerAction* findPlayerAction(std::string_view flag);
const DeviceAction* findDeviceAction(std::string_view flag);

// It has an endpoint and a form of its own, and so no handler of the common shape.
inline constexpr PlayerAction kUploadAction{"save_user_db", nullptr};

// AccountActions.cpp
Json findAccount(DeviceCall& call);
Json createAccount(DeviceCall& call);
Json redeemTransferCode(DeviceCall& call);
Json issueTransferCode(Call& call);
Json saveProfile(Call& call, const std::string& nick, const std::optional<std::string>& photo);
Json endTutorial(Call& call);
Json acknowledge(Call& call);
Json resetAccount(Call& call);

// GameInfo.cpp
Json versionSettings(const Config& config, std::string_view origin);
Json gameInfo(Call& call);
Json collection(Call& call);
Json currentTotals(Call& call);

// AnimalActions.cpp
Json saveLevel(Call& call);
Json sellAnimal(Call& call);
Json moveAnimal(Call& call);
Json evolveAnimal(Call& call);

// ItemActions.cpp
Json wearItem(Call& call);
Json sellItem(Call& call);
Json upgradeItem(Call& call);

// TownActions.cpp
Json buildCage(Call& call);
Json upgradeBuilding(Call& call);
Json swapPlots(Call& call);
Json removeCage(Call& call);
Json collectRubies(Call& call);

// ShopActions.cpp
Json buyPack(Call& call);
Json draw(Call& call);
Json takeGift(Call& call);
Json extendSlots(Call& call);
Json buyPowerUps(Call& call);

// RewardActions.cpp
Json attend(Call& call);
Json claimQuest(Call& call);
Json rewardVideo(Call& call);
Json rewardShare(Call& call);

// OutingActions.cpp
Json startWalk(Call& call);
Json finishWalk(Call& call);
Json startContest(Call& call);
Json endContest(Call& call);
Json endRest(Call& call);

// SocialActions.cpp
Json contestRanking(Call& call);
Json likeRanking(Call& call);
Json like(Call& call);
Json unlike(Call& call);
Json findPlayer(Call& call);
Json suggestVisits(Call& call);
Json visitTown(Call& call);
Json sendHeart(Call& call);
Json collectHeart(Call& call);

} // namespace mirrowen::server
