// Server replies: the input picks one action of the game's server link, then gives the bodies that answer the oldest
// open request, in turn. A part of one byte sends another action, so that requests overlap. Every request that is still
// open at the end is lost, as on a dropped network.
#include "fuzz/FuzzInput.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/main/MainConfig.h"
#include "game/net/Hosts.h"
#include "game/net/LoggedScreens.h"
#include "game/net/ModelState.h"
#include "support/FakeDevice.h"

#include <algorithm>
#include <functional>

namespace mirrowen::fuzz {
namespace {

using test::client;

// The account that every action works on, the one of the server link's tests: plots 101 to 103, animals 10 and 11,
// items 20 and 21, a favourite 2002.
constexpr std::string_view kGameInfo = R"({"info":{"errcode":"TRUE","flag":"continue_user_db_gameinfo"},"result":{
    "svrtime": 1800000000,
    "user_info": {"nick": "Mina", "thumb": "/me.img", "ruby": 50, "heart": "5", "user_gold": 1000, "user_feed": 2000,
                  "upgold": 0, "town_exp": 60, "animal_slot_lv": 1, "item_slot_lv": 2, "powerup": 3, "likepoint": 7,
                  "free_a_g1": 1, "free_a_g2": 1, "free_a_r1": 1, "free_i_g1": 1, "free_i_g2": 1, "free_i_r1": 1,
                  "park_t1": 1800000100, "park_d1": "ACH02|15|-1", "tutoYN": "N", "reset_flag": "N"},
    "free_info": {"free_a_t": 11, "free_i_t": 12, "free_ruby_t": 13},
    "quest_info": {"qd_n": "12", "qd_c": ""},
    "contest_point": [{"contest_type": "1", "total": 40}, {"contest_type": 0, "total": 12}],
    "town_list": [
        {"idx": 101, "tidx": 6, "town_type": "F0", "townYN": "Y", "lv": 1, "tx": 1, "ty": 1, "area": "H", "help": 2002},
        {"idx": 102, "tidx": 7, "town_type": "F1", "townYN": "N", "lv": 0, "tx": 2, "ty": 1, "area": "", "help": "0"},
        {"idx": 103, "tidx": 4, "town_type": "E0", "townYN": "Y", "lv": 1, "tx": 1, "ty": 0}],
    "item_list": [{"idx": 20, "itemcode": 4, "grade": 0, "lv": 1, "exp": 0, "dp": 5, "de": 6, "ds": 7},
                  {"idx": 21, "itemcode": 9, "grade": 2, "lv": 1}],
    "animal_list": [{"idx": 10, "code": "ACH01", "lv": 20, "item_idx": 20, "farm_idx": 101},
                    {"idx": 11, "code": "ACH02", "lv": 15, "item_idx": -1, "farm_idx": -1}],
    "fav_list": [{"custno": "2002", "nick": "Bo", "user_thumb": "", "town_exp": 10, "likepoint": 9}],
    "notice": [{"type": "share_evt"}, {"type": "notice_new", "desc_e": "One", "ver_max": "2000000"}]
}})";

// Enough to play out any chain of follow-ups that an input can hold.
constexpr std::size_t kMostParts = 24;

AnimalPtr animal(int idx)
{
    return AnimalMgr::getInstance().getAnimalDataForIdx(idx);
}

ItemPtr item(int idx)
{
    return ItemMgr::getInstance().getItemDataAsIdx(idx);
}

TownPtr plot(int idx)
{
    return TownMgr::getInstance().getTownDataIdx(idx);
}

void visit(const char* custno)
{
    FriMgr::getInstance().setTempFriData({.custno = custno, .nick = "Cy", .likepoint = 8}, {});
}

// Each action as a screen would send it, on the account above. An input's first byte picks one. A reply may have
// taken away a record that an action needs, and a screen sends nothing about a record that the game no longer holds:
// such an action is skipped.
const std::function<void()> kActions[] = {
    [] { client().chkVersion(); },
    [] { client().chkUserDataDB(); },
    [] { client().newUserDataDB("Al"); },
    [] { client().continueUserDataDB(); },
    [] { client().getGameInfo(); },
    [] { client().saveUserNick("Al"); },
    [] { client().saveUserNick("Al", "png"); },
    [] { client().saveTempStatus(); },
    [] { client().resetUser(); },
    [] { client().getDataCode(); },
    [] { client().setDataCode("AB12CD34"); },
    [] {
        if (const auto first = animal(10))
            client().saveOneAnimal(*first);
    },
    [] {
        if (const auto first = animal(10))
            client().saveOneAnimalSync(*first);
    },
    [] {
        if (const auto second = animal(11))
            client().sellAnimal(*second);
    },
    [] { client().saveFarmAnimal(11, 101, CageMove::In); },
    [] { client().saveFarmAnimal(10, 101, CageMove::Out); },
    [] {
        if (const auto first = animal(10), second = animal(11); first && second)
            client().evolAnimal(*first, *second, Const::PRICE_GOLD, 300);
    },
    [] {
        if (const auto first = animal(10))
            client().evolAnimal(*first, *AnimalData::makeEvolutionStar(), Const::PRICE_RUBY, 20);
    },
    [] { client().updateCollectData(); },
    [] { client().buyTown(TownPurchase::Buy, 102, 1, 400, true, "W"); },
    [] { client().buyTown(TownPurchase::Upgrade, 103, 2, 900, true); },
    [] {
        const auto cage = plot(101), lot = plot(102);
        if (!cage || !lot)
            return;
        TownMgr::getInstance().selectTown = cage;
        TownMgr::getInstance().changeTown = lot;
        client().changeTown(*cage, *lot);
    },
    [] {
        if (const auto cage = plot(101))
            client().sellFarm(*cage);
    },
    [] { client().getDecoRuby(2, 120, 340); },
    [] { client().saveTownLv(); },
    [] { client().buyShopItem(Const::SHOP_GOLD, 2); },
    [] { client().drawItem(Const::SHOP_ANIMAL, 0); },
    [] { client().drawSpItem(GiftKind::Animal); },
    [] { client().drawSpItem(GiftKind::Item); },
    [] { client().extendSlot(Const::INFO_ITEM); },
    [] { client().buyPowerup(PowerPack::Power10); },
    [] { client().saveAnimalItem(11, 20, 10); },
    [] {
        if (const auto owned = item(21))
            client().sellItem(*owned);
    },
    [] {
        if (const auto owned = item(21))
            client().upgradeItem(*owned, {20, 22}, {3, 40}, 200);
    },
    [] { client().connAttend(); },
    [] { client().saveQuestData(0, 1, 2); },
    [] { client().getUpRuby(); },
    [] { client().getVideoAdReward(VideoNetwork::Vungle, VideoReward::Ruby); },
    [] { client().getVideoAdReward(VideoNetwork::AdMob, VideoReward::Gold, 8000); },
    [] { client().chkShareEvt(); },
    [] {
        if (const auto first = animal(10))
            client().startPark(1, *first, 70);
    },
    [] { client().getParkReward(1); },
    [] {
        if (const auto first = animal(10), second = animal(11); first && second)
            client().startContest(ContestType::Run, {first, second}, 90);
    },
    [] {
        client().endContest(ContestType::Run, {.score = 1, .gold = 2, .ruby = 3, .usepower = 4, .point = 5, .exp = 6});
    },
    [] { client().endContest(ContestType::Slam, {.gold = 40}); },
    [] { client().removeLimitContest(10, 5); },
    [] { client().endTutorial2(); },
    [] { client().getRankData(ContestType::Run, RankType::Weekly); },
    [] { client().getRankData(ContestType::Slam, RankType::Total); },
    [] { client().getLikeData(LikeCate::Rank); },
    [] {
        visit("3003");
        client().addLikeData("3003");
    },
    [] {
        visit("2002");
        client().removeLikeData("2002");
    },
    [] { client().findUserData("3003"); },
    [] { client().getRandFriIdList(NextAct::GoFri); },
    [] { client().getRandFriIdList(); },
    [] { client().getFriData({.custno = "3003"}); },
    [] { client().sendHeart(5); },
    [] { client().getHeart(101); },
};

// The fake device, the stand-ins of the screens and the player, kept for the whole run.
struct ReplyWorld {
    ReplyWorld()
    {
        hosts() = {.game = "http://game", .version = "http://version", .image = "http://image", .web = "http://web"};
        MainConfig::AD_ID = "device";
        MainConfig::GAME_VERSION = MainConfig::getVersionNum("1.0.9");
    }

    void play(std::span<const std::string_view> parts)
    {
        for (const std::string_view part : parts.first(std::min<std::size_t>(parts.size(), kMostParts))) {
            if (part.size() == 1)
                send(static_cast<std::uint8_t>(part.front()));
            else if (fake.http.pendingCount() > 0)
                fake.http.answer(std::string(part));
            fake.tick();
        }
        while (fake.http.pendingCount() > 0) {
            fake.http.fail();
            fake.tick();
        }
    }

    static void send(std::uint8_t action) { kActions[action % std::size(kActions)](); }

    // A fresh start in the account above, as the server link's tests make it.
    void logIn()
    {
        SaveMgr::getInstance().resetAllLocal();
        SaveMgr::getInstance().resetCustnoLocal();
        SaveMgr::getInstance().setTempUser("1001", "Mina");
        client().continueUserDataDB();
        const std::string_view login[] = {kGameInfo};
        play(login);
        AnimalMgr::getInstance().setCollectData({});
        screens.buildTown();
        screens.takeCalls();
    }

    test::FakeDevice fake;
    test::LoggedScreens screens;
};

} // namespace

void fuzzReplies(Bytes input)
{
    ReplyWorld& world = keptWorld<ReplyWorld>();
    FuzzInput parts(input);
    const std::uint8_t action = parts.takeByte();
    world.logIn();
    ReplyWorld::send(action);
    world.play(parts.takeParts());
    world.fake.skip(3600); // whatever the replies started, such as a delayed retry or a timer
    world.play({});
    world.fake.http.forgetAll();
    world.screens.takeCalls();
}

} // namespace mirrowen::fuzz
