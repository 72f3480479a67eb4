// Finding, making, moving and resetting an account, its profile, and the end of its tutorial.
#include "game/main/Const.h"
#include "server/Credentials.h"
#include "server/GuessLimit.h"
#include "server/Photos.h"
#include "server/Town.h"
#include "server/Tuning.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

constexpr int kMaxNickCharacters = 12;
constexpr int kTutorialExp = 50;

bool isUtf8(const std::string& text)
{
    // The two ways of mending a text agree only if there is nothing to mend.
    const Json json = text;
    return json.dump(-1, ' ', false, Json::error_handler_t::ignore) ==
           json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string& checkedNick(const std::string& nick)
{
    const auto characters = std::ranges::count_if(nick, [](char byte) { return (byte & 0xC0) != 0x80; });
    require(characters >= 1 && characters <= kMaxNickCharacters);
    require(isUtf8(nick) && nick.find('\0') == std::string::npos);
    return nick;
}

std::optional<Player> playerOf(const DeviceCall& call)
{
    const std::optional<int> custno = call.store.identities().accountOf(call.device);
    return custno ? call.store.find<Player>(*custno) : std::nullopt;
}

// What the tutorial built and raised on the device alone.
void grantTutorialResults(Call& call)
{
    Player& player = call.player;
    std::vector<Plot> plots = call.allOwn<Plot>();
    const auto cage = [&](int number) -> Plot& { return plotIn(plots, Const::TOWN_FARM, number); };
    for (const auto& [number, habitat] : {std::pair(2, Const::AREA_WOOD), std::pair(3, Const::AREA_WATER)}) {
        cage(number).lv = 1;
        cage(number).area = habitat;
        call.store.save(cage(number));
    }
    for (Animal animal : {Animal{.owner = player.id, .code = "ACH01", .lv = 11, .cage = cage(0).id, .born = call.now},
                          Animal{.owner = player.id, .code = "ACW02", .lv = 1, .cage = cage(2).id, .born = call.now}})
        call.store.save(animal);

    player.inTutorial = false;
    call.gainExp(kTutorialExp);
    player.gold = tuning::kStartGold;
    player.feed = tuning::kStartFeed;
    player.rubies += tuning::kStartRubies;
    player.powerUps += tuning::kStartPowerUps;
    player.animalDraws.coupons[kNormal] += tuning::kStartCoupons;
    player.itemDraws.coupons[kNormal] += tuning::kStartCoupons;
}

} // namespace

Json findAccount(DeviceCall& call)
{
    // After a reset the title screen offers a new game, which then takes over the emptied account.
    const std::optional<Player> player = playerOf(call);
    if (!player || player->wasReset)
        return {{"custno", "none"}, {"nick", ""}};
    return {{"custno", std::to_string(player->id)}, {"nick", player->nick}};
}

Json createAccount(DeviceCall& call)
{
    const std::string nick = checkedNick(call.request.text("t_nick"));
    std::optional<Player> player = playerOf(call);
    if (!player) {
        player = Player{.nick = nick, .lastRequest = call.now};
        foundTown(call.store, *player);
        call.store.identities().link(call.device, player->id);
    } else if (player->wasReset) {
        player->nick = nick;
        call.store.save(*player);
    }
    return {{"custno", std::to_string(player->id)}};
}

Json redeemTransferCode(DeviceCall& call)
{
    const std::string digest = call.credentials.digestOfCode(call.request.text("code"));
    require(call.guesses.allows(call.address, call.now));
    const std::optional<int> custno = call.store.identities().redeemCode(digest, call.now);
    if (!custno)
        call.guesses.countWrong(call.address, call.now);
    require(custno.has_value());
    call.store.identities().link(call.device, *custno);
    return {{"custno", std::to_string(*custno)}};
}

Json issueTransferCode(Call& call)
{
    const std::string code = Credentials::newTransferCode();
    call.store.identities().issueCode(call.credentials.digestOfCode(code), call.player.id,
                                      call.now + tuning::kTransferCodeSeconds);
    return {{"data_code", code}};
}

Json saveProfile(Call& call, const std::string& nick, const std::optional<std::string>& photo)
{
    Player& player = call.player;
    player.nick = checkedNick(nick);
    if (photo) {
        const std::optional<std::string> clean = cleanPhoto(*photo);
        require(clean.has_value());
        call.store.social().savePhoto(player.id, *clean);
        player.hasPhoto = true;
    }
    return {{"nick", player.nick}, {"user_thumb", thumbOf(player.id, player.hasPhoto)}};
}

// The answer is all totals, so a resent request is answered from the account as it stands.
Json endTutorial(Call& call)
{
    const Player& player = call.player;
    if (player.inTutorial)
        grantTutorialResults(call);
    Json animals = Json::array();
    for (const Animal& animal : call.allOwn<Animal>())
        animals.push_back(newAnimalRow(animal));
    return totalsWith(
        player, {{"gold", player.gold}, {"feed", player.feed}, {"exp", player.townExp}, {"animal_list", animals}});
}

// A logout brings only its gold and feed, and a level report nothing: the level follows from the experience.
Json acknowledge(Call&)
{
    return Json::object();
}

// The account keeps its number, so a device that never hears this answer learns of the reset from its next game info.
Json resetAccount(Call& call)
{
    call.store.forgetProgress(call.player.id);
    call.player = Player{.id = call.player.id, .nick = call.player.nick, .wasReset = true};
    foundTown(call.store, call.player);
    return Json::object();
}

} // namespace mirrowen::server
