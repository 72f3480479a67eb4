// The client and the server together. Where a popup would change the model after a reply, the test does so itself.
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/net/Hosts.h"
#include "game/online/OnlineGame.h"
#include "platform/Bitmap.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Distinct request flags that the first test must collect. A new client action has to be played
// there and counted here.
constexpr int kActionCount = 47;
constexpr int kBeach = 2;

DataMgr& data()
{
    return DataMgr::getInstance();
}

TownPtr cage(int number)
{
    return TownMgr::getInstance().getFarmDataAll().at(number);
}

// The animal that the tutorial raised to level 11.
AnimalPtr grownAnimal()
{
    // Looked up afresh on each call and not cached; at(0) throws if no animal may enter a contest.
    return AnimalMgr::getInstance().getContestAnimalList().at(0);
}

std::string ownNumber()
{
    return SaveMgr::getInstance().getCustno().value();
}

// What must be the same after a restart or a move to another device.
std::string account()
{
    ModelState state = readModelState();
    state.erase("found");
    state.erase("savedAnimals");
    std::string text;
    // One entry per line, so a failed comparison points at the value that differs.
    for (const auto& [name, value] : state)
        text += fmt::format("{}={}\n", name, value);
    return text;
}

// Clears the stored number along with the rest, so the next start must use the account found or
// make a new one.
void wipeAsTheSettingsPopupDoes()
{
    SaveMgr::getInstance().resetAllLocal();
    SaveMgr::getInstance().resetCustnoLocal();
}

void enterRace(OnlineGame& game)
{
    const std::int64_t price = OutingRules::contestEntryPrice(grownAnimal()->lv());
    client().startContest(ContestType::Run, {grownAnimal()}, price);
    EXPECT_THAT(game.settle(), HasSubstr("ready("));
    // The request only names the price; the gold is taken here. Without this the device's gold
    // would no longer match the account.
    data().incUserGold(-price, false, true);
}

ContestReport firstPlace()
{
    const int lv = grownAnimal()->lv();
    // Points and experience depend on the animal's level: at level 11 they are 2 and 11, the
    // figures the resend test counts on. Callers must therefore not change the level between
    // sending a report and comparing with it.
    return {.score = 500, .gold = 700, .ruby = 2, .point = AnimalRules::getStarFrame(lv) * 2, .exp = lv};
}

void takeRewards(OnlineGame& game)
{
    client().connAttend();
    EXPECT_THAT(game.settle(), HasSubstr("attend(1,"));
    client().updateCollectData();
    client().getUpRuby();
    game.settle();
    client().chkShareEvt();
    EXPECT_THAT(game.settle(), HasSubstr("ret_share_evt"));

    for (const auto kind : {VideoReward::Gold, VideoReward::Feed, VideoReward::Power, VideoReward::Heart}) {
        client().getVideoAdReward(VideoNetwork::Unity, kind, 70'000);
        EXPECT_THAT(game.settle(), HasSubstr("ad_reward_"));
    }
    // These replies aren't looked at one by one; a refusal would still fail the run when its tally
    // is checked.
    for (int video = 0; video < 80; ++video) {
        client().getVideoAdReward(VideoNetwork::AdMob, VideoReward::Ruby);
        game.settle();
    }
}

void shop(OnlineGame& game)
{
    client().buyShopItem(Const::SHOP_FEED, 0);
    EXPECT_EQ(game.settle(), "top.feed top.ruby");
    client().extendSlot(Const::INFO_ANIMAL);
    game.settle();
    client().buyPowerup(PowerPack::Power3);
    game.settle();
    client().drawSpItem(GiftKind::Item);
    EXPECT_THAT(game.settle(), HasSubstr("new_item_ruby1"));
    client().drawSpItem(GiftKind::Animal);
    EXPECT_THAT(game.settle(), HasSubstr("new_animal_ruby1"));

    // Free, by coupon, for gold and for rubies.
    for (const auto tab : {Const::SHOP_ITEM, Const::SHOP_ANIMAL}) {
        // Eight draws over the two tabs. The later plays use up what is drawn here, so shop has to
        // run before them.
        for (const int row : {0, 1, 2, 4}) {
            client().drawItem(tab, row);
            EXPECT_THAT(game.settle(), HasSubstr(" new_"));
        }
    }
}

void raiseAnimals(OnlineGame& game)
{
    // Sells an animal that shop drew; at(0) throws if nothing was revealed.
    client().sellAnimal(*game.screens.revealedAnimals.at(0));
    game.settle();

    const AnimalPtr animal = grownAnimal();
    animal->setLv(12);
    client().saveOneAnimal(*animal);
    animal->setLv(20);
    // Both saves go out before settle, so the level that counts afterwards must be the later one,
    // 20. The evolution below is priced for that level and ends at 21.
    client().saveOneAnimalSync(*animal);
    game.settle();
    client().evolAnimal(*animal, *AnimalData::makeEvolutionStar(), Const::PRICE_RUBY,
                        AnimalRules::getLvEvolRubyPrice(animal->gradeNum, 20));
    game.settle();
    EXPECT_EQ(animal->lv(), 21);
}

void handleItems(OnlineGame& game)
{
    auto& items = ItemMgr::getInstance();
    // Highest grade first: the best item is upgraded and worn, the second is used up as material
    // and the third is sold. At least three items are needed, or at() throws.
    const ItemList best = ItemMgr::setOrder(items.getItemDataAll(), Const::ORDER_GRADE_DN);
    const ItemData& material = *best.at(1);
    // The client works out the new level and experience itself and sends them; the reply must
    // repeat the same figures.
    const ItemProgress target = ItemMgr::calcLvPlusExp(*best[0], ItemRules::getMatExp(material.gradeNum));
    client().upgradeItem(*best[0], {material.idx}, target, ItemRules::ITEM_MAT_PRICE.at(material.gradeNum));
    EXPECT_THAT(game.settle(), HasSubstr(fmt::format("upgraded({},{},{},", best[0]->idx, target.lv, target.exp)));
    // The list in best keeps its pointers, so removing an item from the manager doesn't invalidate
    // material or best[2].
    items.removeItemData(material.idx);

    client().sellItem(*best.at(2));
    game.settle();
    items.removeItemData(best[2]->idx);

    client().saveAnimalItem(grownAnimal()->idx, best[0]->idx, 0);
    EXPECT_EQ(game.settle(), fmt::format("worn({},{},0)", grownAnimal()->idx, best[0]->idx));
}

void build(OnlineGame& game)
{
    // The price index is one below the level reached: entry 0 pays for level 1, entry 1 for level
    // 2.
    client().buyTown(TownPurchase::Buy, cage(1)->idx, 1, farmLevels()[0].upgPrice, true, Const::AREA_HOUSE);
    game.settle();
    client().buyTown(TownPurchase::Upgrade, cage(1)->idx, 2, farmLevels()[1].upgPrice, true, Const::AREA_HOUSE);
    game.settle();
    client().saveFarmAnimal(grownAnimal()->idx, cage(1)->idx, CageMove::In);
    game.settle();
    EXPECT_EQ(grownAnimal()->farmIdx(), cage(1)->idx);

    TownMgr::getInstance().selectTown = cage(0);
    TownMgr::getInstance().changeTown = cage(1);
    client().changeTown(*cage(0), *cage(1));
    game.settle();
    // The tutorial set this cage to level 1, so there is something to sell, and level 0 marks the
    // plot as empty again.
    client().sellFarm(*cage(2));
    game.settle();
    EXPECT_EQ(cage(2)->lv(), 0);
}

void compete(OnlineGame& game)
{
    enterRace(game);
    client().endContest(ContestType::Run, firstPlace());
    game.settle();
    client().removeLimitContest(grownAnimal()->idx, 2);
    game.settle();
    client().getRankData(ContestType::Run, RankType::Weekly);
    game.settle();
    // The weekly points equal one race's points only because this is the account's first contest.
    EXPECT_EQ(BoardMgr::getInstance().myPoint(ContestType::Run, RankType::Weekly), firstPlace().point);
}

// Walks bring the experience that opens the ruby decoration.
void growTheTown(OnlineGame& game)
{
    // The limit of 30 ends the loop even if the town stops gaining levels; the assertion after it
    // then reports the shortfall.
    for (int walk = 0; walk < 30 && data().townLv() < 7; ++walk) {
        const std::int64_t price = OutingRules::walkPrice(grownAnimal()->lv());
        client().startPark(kBeach, *grownAnimal(), price);
        EXPECT_EQ(game.settle(), "walk");
        data().incUserGold(-price);
        // The server runs on the same clock, so this ends the walk for both sides before the
        // reward is asked for.
        game.pass(InGameConst::PARK_WARK_TIME[kBeach]);
        client().getParkReward(kBeach);
        game.settle();
    }
    ASSERT_TRUE(FreeMgr::getInstance().isRewardDeco(FreeMgr::FREE_RUBY));
    client().getDecoRuby(1, 30, 40);
    // The last two numbers are the position passed in, handed on to the screen.
    EXPECT_EQ(game.settle(), "top.ruby plus(1,10,30,40)");

    // Comes after the other plays, so that the quests they cleared can be claimed. Quests that
    // aren't clear are passed over.
    for (int quest = 0; quest < QuestMgr::QUEST_NUM_NORMAL; ++quest) {
        if (QuestMgr::getInstance().chkQuestClear(QuestMgr::QUEST_CATE_NORMAL, quest)) {
            client().saveQuestData(QuestMgr::QUEST_CATE_NORMAL, quest, 0);
            EXPECT_THAT(game.settle(), HasSubstr("claimed"));
        }
    }
}

void leaveHeart(OnlineGame& game)
{
    // One heart on the first built cage is enough. If the town has none, nothing is sent and
    // nothing fails here.
    for (const TownPtr& plot : FriMgr::getInstance().getTownDataAll()) {
        if (plot->type == Const::TOWN_FARM && plot->lv() > 0) {
            client().sendHeart(plot->idx);
            EXPECT_EQ(game.settle(), fmt::format("sentHeart({})", plot->idx));
            return;
        }
    }
}

void visitNeighbours(OnlineGame& game)
{
    auto& visits = FriMgr::getInstance();
    visits.goRandFri();
    EXPECT_EQ(game.settle(), "gotoFriTown");
    leaveHeart(game);
    // The visit has settled, so custno() now names the town just entered.
    client().addLikeData(visits.custno());
    EXPECT_EQ(game.settle(), "liked");
    client().getLikeData(LikeCate::Rank);
    game.settle();
    // The list must be loaded by the request above, as front() needs at least one entry.
    client().findUserData(BoardMgr::getInstance().getLikeList(LikeCate::Rank)->front().custno);
    EXPECT_EQ(game.settle(), "gotoFriTown");
    client().addLikeData(visits.custno());
    game.settle();
    client().removeLikeData(visits.custno());
    EXPECT_EQ(game.settle(), "unliked");
}

// Answers who left it.
std::string collectHeart(OnlineGame& game)
{
    for (const TownPtr& plot : TownMgr::getInstance().getFarmDataAll()) {
        // "0" means that no heart waits. The sender is copied first, because collecting may change
        // the plot.
        if (std::string sender = plot->help; sender != "0") {
            const int before = data().heart();
            client().getHeart(plot->idx);
            game.settle();
            EXPECT_EQ(data().heart(), before + 1);
            return sender;
        }
    }
    // An empty answer tells the caller that no plot had a heart.
    return "";
}

void uploadProfile(OnlineGame& game, std::string_view nick)
{
    client().saveUserNick(nick, Bitmap(60, 60).encodePng());
    game.settle();
    EXPECT_EQ(SaveMgr::getInstance().getNick(), nick);
}

std::string issueCode(OnlineGame& game)
{
    client().getDataCode();
    game.settle();
    return game.screens.dataCode;
}

void redeemCode(OnlineGame& game, const std::string& code)
{
    client().setDataCode(code);
    EXPECT_EQ(game.settle(), "goGame");
}

bool servesPicture(OnlineGame& game, const std::optional<std::string>& url)
{
    const Owner owner;
    bool served = false;
    // The qualified call goes past the tallying override, which would list a picture as refused
    // because it isn't a parsable reply. The owner and the flag are locals, so settle must finish
    // before returning.
    game.http.CurlHttp::send(owner, {.url = url.value()}, [&](const std::optional<HttpReply>& reply) {
        served = reply && reply->body.starts_with("\x89PNG");
    });
    game.settle();
    return served;
}

TEST_F(Online, EveryActionIsAcceptedAndTheAccountOutlastsRestarts)
{
    run("phone", [&](OnlineGame& game) {
        game.start();
        // The order matters: shop supplies the animal and the items for the two plays after it,
        // and growTheTown claims quests that the others cleared.
        for (const auto play : {takeRewards, shop, raiseAnimals, handleItems, build, compete, growTheTown})
            play(game);
        // Letters beyond ASCII, an ampersand and quotes make the request escape the nickname
        // properly.
        uploadProfile(game, "미나 & \"Co\"");
        SaveMgr::getInstance().saveUserdataLocal();
        BoardMgr::getInstance().initFavList({}); // its own row takes the new nickname
        write("account", account());
    });
    run("phone", [&](OnlineGame& game) {
        game.start();
        EXPECT_EQ(account(), read("account"));
        visitNeighbours(game);
    });
    run("phone", [&](OnlineGame& game) {
        game.start();
        EXPECT_NE(collectHeart(game), "");
        // This gold exists only on the device until saveTempStatus sends it. The next run starts
        // from wiped saves, so an equal account there shows that it reached the server.
        data().incUserGold(123, false, true);
        write("account", account());
        client().saveTempStatus();
        EXPECT_EQ(game.settle(), "loggedOut");
        wipeAsTheSettingsPopupDoes();
    });
    run("phone", [&](OnlineGame& game) {
        game.start();
        EXPECT_EQ(account(), read("account"));
        write("code", issueCode(game));
    });
    run("tablet", [&](OnlineGame& game) {
        // No start() here: the tablet has no account yet, and the code alone must lead into the
        // game.
        redeemCode(game, read("code"));
        EXPECT_EQ(account(), read("account"));
        AnimalMgr::getInstance().chkCollectData();
        game.settle();
        // Level 21 was reached on the phone by evolving, so the collection must come over with the
        // account.
        EXPECT_EQ(AnimalMgr::getInstance().getAnimalResource("ACH01")->maxLv, 21);

        client().resetUser();
        EXPECT_EQ(game.settle(), "wasReset");
        wipeAsTheSettingsPopupDoes();
    });
    run("tablet", [&](OnlineGame& game) {
        game.start();
        // After the reset a new account begins, with only what the tutorial gives and nothing of
        // the old one.
        EXPECT_EQ(AnimalMgr::getInstance().getAnimalNum(), 2);
        EXPECT_EQ(data().townExp(), 50);
    });

    // The note holds the flags of all runs above, with repeats; the set leaves one of each, 47 + 2
    // = 49.
    std::istringstream words(read("accepted"));
    const std::set<std::string> flags{std::istream_iterator<std::string>(words), {}};
    EXPECT_EQ(flags.size(), kActionCount + 2U) << "with the version check and the upload";
}

TEST_F(Online, ResentResultsAreCreditedOnce)
{
    const auto loseTwoReplies = [](OnlineGame& game, const std::function<void()>& send) {
        // The server handles each request, yet the client sees no answer. The same result thus
        // arrives three times, and only the third reply gets through.
        game.http.losing = true;
        send();
        EXPECT_EQ(game.settle(), "conn_resave");
        client().resave();
        EXPECT_EQ(game.settle(), "conn_resave");
        game.http.losing = false;
        client().resave();
        game.settle();
    };
    run("phone", [&](OnlineGame& game) {
        // Spells out what start() would do for a new account, so that the replies to the
        // tutorial's end can be lost.
        client().newUserDataDB("Mina");
        game.settle();
        OnlineGame::playTutorial();
        loseTwoReplies(game, [] { client().endTutorial2(); });
        EXPECT_EQ(AnimalMgr::getInstance().getAnimalNum(), 2);

        enterRace(game);
        // Taken after the entry price was paid, so the differences below are the prize alone: 700
        // gold, 2 rubies and 11 experience.
        const auto before = std::tuple(data().userGold(), data().userRuby(), data().townExp());
        loseTwoReplies(game, [] { client().endContest(ContestType::Run, firstPlace()); });
        EXPECT_EQ(std::tuple(data().userGold() - 700, data().userRuby() - 2, data().townExp() - 11), before);
        write("account", account());
    });
    run("phone", [&](OnlineGame& game) {
        game.start();
        EXPECT_EQ(account(), read("account"));
        // Two points are one first place at level 11; crediting a resent report would give 4 or 6.
        EXPECT_EQ(BoardMgr::getInstance().myRunTotalPoint(), 2);
    });
}

TEST_F(Online, OnlyTheLinkedDeviceActsForAnAccount)
{
    run("phone", [&](OnlineGame& game) {
        game.start();
        write("number", ownNumber());
        write("account", account());
    });
    run("stranger", [&](OnlineGame& game) {
        game.start();
        // The stranger now claims the phone's account number while its own device isn't linked to
        // it.
        SaveMgr::getInstance().setCustno(read("number"));
        client().resetUser();
        EXPECT_EQ(game.settle(), "");
        client().getGameInfo();
        EXPECT_EQ(game.settle(), "err_custno_exit");
        client().setDataCode("AAAAAAAA");
        EXPECT_EQ(game.settle(), "err_data_code");
        // Reset, game info and the made-up code are each refused. Emptying the list lets run's
        // final check pass.
        EXPECT_EQ(std::exchange(game.http.refused, {}).size(), 3U);
    });
    run("phone", [&](OnlineGame& game) {
        game.start();
        // The stranger's attempted reset must have left the account unchanged.
        EXPECT_EQ(account(), read("account"));
        write("code", issueCode(game));
    });
    run("tablet", [&](OnlineGame& game) { redeemCode(game, read("code")); });
    run("phone", [&](OnlineGame& game) {
        // Done by hand because start() expects to reach the game, and the tablet has just taken
        // over the account.
        client().chkVersion();
        game.settle();
        client().getGameInfo();
        EXPECT_EQ(game.settle(), "err_custno_exit");
        EXPECT_THAT(std::exchange(game.http.refused, {}), ElementsAre("gameinfo:E1001"));
        // The refusal must also clear the stored number, or the phone would ask for the lost
        // account at each launch.
        EXPECT_FALSE(SaveMgr::getInstance().loadCustnoLocal());
    });
}

TEST_F(Online, TwoPlayersVisitLikeAndMeetInAContest)
{
    run("mina", [&](OnlineGame& game) {
        game.start();
        uploadProfile(game, "Mina");
        enterRace(game);
        client().endContest(ContestType::Run, firstPlace());
        game.settle();
        const auto [power, energy, speed] = grownAnimal()->getTotalStatus();
        // Written in the form in which an opponent's animals arrive, so the other player's run can
        // compare the strings directly.
        write("runner", fmt::format("ACH01|11|-1|{}|{}|{}", power, energy, speed));
        write("mina", ownNumber());
    });
    run("bo", [&](OnlineGame& game) {
        game.start();
        write("bo", ownNumber());
        auto& visits = FriMgr::getInstance();
        client().findUserData(read("mina"));
        EXPECT_EQ(game.settle(), "gotoFriTown");
        EXPECT_EQ(visits.nick(), "Mina");
        EXPECT_EQ(visits.townLv(), 3);
        EXPECT_TRUE(servesPicture(game, hosts().photoUrl(visits.thumb())));
        EXPECT_TRUE(servesPicture(game, hosts().profilePhotoUrl(visits.custno())));
        // Works on the town being visited, so the heart lands on one of Mina's cages.
        leaveHeart(game);
        client().addLikeData(visits.custno());
        EXPECT_EQ(game.settle(), "liked");

        enterRace(game);
        const ContestOpponent& opponent = game.screens.opponents.at(0);
        EXPECT_EQ(opponent.nick, "Mina");
        EXPECT_EQ(opponent.animals[0], read("runner"));
    });
    run("mina", [&](OnlineGame& game) {
        game.start();
        // One like and one heart from the other run; the heart must name its sender.
        EXPECT_EQ(data().userLikePoint(), 1);
        EXPECT_EQ(collectHeart(game), read("bo"));
    });
    run("bo", [&](OnlineGame& game) {
        game.start();
        // Liking a town also puts its owner on the favourites list, which must survive the
        // restart.
        EXPECT_TRUE(BoardMgr::getInstance().isFavList(read("mina")));
    });
}

} // namespace
} // namespace mirrowen::test
