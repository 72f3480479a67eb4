/*
 * Maps the flag of a request to the action that serves it. There are two tables, one for actions
 * on a player's account and one for those that start from the device alone, and both lookups go
 * through findIn. A row carries the handler and, for player actions, whether gold and feed are
 * reported and which codes answer a refusal. The tables are constant and the lookups keep no
 * state, so a returned pointer stays valid for the whole run.
 */
#include "server/actions/Actions.h"

#include <algorithm>

namespace mirrowen::server {
namespace {

using namespace errors;
using enum Purse;

// The game wipes its saves on "E1001" to a game info, on "E6001" and on any refusal of "get_data_code".
// So those stand in the last column only.
// clang-format off
constexpr PlayerAction kPlayerActions[]{
    // flag                       handler            purse     refusal         stranger, if it differs
    {"gameinfo",                  gameInfo,          NotSent,  kNoReply,       kRefused},
    {"continue_user_db_gameinfo", gameInfo,          NotSent,  kNoReply,       kRefused},
    {"get_data_code",             issueTransferCode, Reported, kNoReply,       kRefused},
    {"end_tutorial2",             endTutorial,       NotSent,  kRefused},
    {"save_townlv",               acknowledge,       NotSent,  kRefused},
    {"save_temp_status",          acknowledge,       Reported, kRefused},
    {"reset_user",                resetAccount,      NotSent,  kRefused},
    {"update_coll",               collection,        NotSent,  kRefused},
    {"upruby",                    currentTotals,     NotSent,  kRefused},

    {"save_one_animal",           saveLevel,         Reported, kAnimalRefused},
    {"sell_animal",               sellAnimal,        Reported, kAnimalRefused},
    {"save_farm_animal",          moveAnimal,        NotSent,  kAnimalRefused, kAccountRefused},
    {"evol_animal",               evolveAnimal,      Reported, kAnimalRefused},

    {"save_animal_item",          wearItem,          NotSent,  kRefused},
    {"sell_item",                 sellItem,          Reported, kRefused},
    {"upgrade_item",              upgradeItem,       Reported, kRefused},

    {"buy_town",                  buildCage,         Reported, kRefused},
    {"upg_town",                  upgradeBuilding,   Reported, kRefused},
    {"change_town",               swapPlots,         NotSent,  kRefused},
    {"sell_farm",                 removeCage,        NotSent,  kRefused},
    {"get_deco_ruby",             collectRubies,     NotSent,  kRefused},

    {"buy_shop",                  buyPack,           Reported, kRefused,       kAccountRefused},
    {"draw_item",                 draw,              Reported, kDeclined,      kAccountRefused},
    {"draw_sp_item",              takeGift,          NotSent,  kRefused,       kAccountRefused},
    {"extend_slot",               extendSlots,       NotSent,  kRefused,       kAccountRefused},
    {"buy_powerup",               buyPowerUps,       NotSent,  kRefused},

    {"attend",                    attend,            NotSent,  kRefused},
    {"save_quest",                claimQuest,        Reported, kRefused},
    {"video_ad_reward",           rewardVideo,       NotSent,  kRefused},
    {"share_evt",                 rewardShare,       NotSent,  kRefused},

    {"start_park",                startWalk,         NotSent,  kRefused},
    {"get_park_reward",           finishWalk,        NotSent,  kRefused},
    {"start_contest",             startContest,      NotSent,  kRefused},
    {"end_contest",               endContest,        NotSent,  kRefused},
    {"remove_limit",              endRest,           NotSent,  kRefused},

    {"get_rank",                  contestRanking,    NotSent,  kSocialRefused},
    {"get_like",                  likeRanking,       NotSent,  kSocialRefused},
    {"add_like",                  like,              NotSent,  kSocialRefused},
    {"remove_like",               unlike,            NotSent,  kSocialRefused},
    {"find_user",                 findPlayer,        NotSent,  kSocialRefused},
    {"fri_list",                  suggestVisits,     NotSent,  kSocialRefused},
    {"fri_data",                  visitTown,         NotSent,  kSocialRefused},
    {"send_heart",                sendHeart,         NotSent,  kSocialRefused},
    {"get_heart",                 collectHeart,      NotSent,  kSocialRefused},
};

// These handlers take a DeviceCall, as the device may have no account yet: findAccount looks for
// one, createAccount makes one and redeemTransferCode links the device to an existing one. Hence a
// row has no purse and no refusal codes of its own.
constexpr DeviceAction kDeviceActions[]{
    {"chk_user_db",   findAccount},
    {"new_user_db",   createAccount},
    {"set_data_code", redeemTransferCode},
};
// clang-format on

template <class Action, std::size_t Count>
const Action* findIn(const Action (&actions)[Count], std::string_view flag)
{
    // Compares whole flags, case included, and stops at the first match, so a second row with the
    // same flag would never be reached. Two flags may share a handler, as the two game infos do.
    const Action* found = std::ranges::find(actions, flag, &Action::flag);
    return found == std::end(actions) ? nullptr : found;
}

} // namespace

// A row that leaves out its last column uses its refusal code for strangers too: "sell_animal"
// answers both with kAnimalRefused, while "save_farm_animal" answers a stranger with
// kAccountRefused. The upload's flag has no row, so it gives null here; kUploadAction stands for
// it instead, and its handler is null.
const PlayerAction* findPlayerAction(std::string_view flag)
{
    return findIn(kPlayerActions, flag);
}

// A player action's flag gives null here, and a device action's flag gives null in
// findPlayerAction, because no flag stands in both tables. A caller that accepts either kind has
// to ask both.
const DeviceAction* findDeviceAction(std::string_view flag)
{
    return findIn(kDeviceActions, flag);
}

} // namespace mirrowen::server
