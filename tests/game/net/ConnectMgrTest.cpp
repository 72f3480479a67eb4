// What spans several requests: the start-up chain, overlapping replies, the held request, and a wipe.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/Hosts.h"
#include "game/net/LinkFixture.h"
#include "game/net/Reply.h"

#include <fmt/core.h>

namespace mirrowen::test {
namespace {

using ServerLink = LinkFixture;

AnimalPtr animal(int idx)
{
    // Looks the animal up at the moment of the call. Callers dereference the result unchecked, so
    // the index must belong to game info already loaded, such as 10 and 11 after a login.
    return AnimalMgr::getInstance().getAnimalDataForIdx(idx);
}

TEST_F(ServerLink, AFirstStartLeadsFromTheVersionCheckIntoTheTown)
{
    client().chkVersion();
    EXPECT_TRUE(fake.http.requests.back().url.starts_with("http://version/manager/game_action_v1.1.php?ran=0."));
    answer("TRUE", "{'version':'1.0.9'}");
    // The version reply itself triggers the user lookup; the test makes no call in between, and
    // the cover stays up across the step.
    EXPECT_EQ(sentFlag(), "chk_user_db");
    EXPECT_TRUE(screens.cover);
    answer("TRUE", "{'custno':'none'}");
    screens.takeCalls();

    client().newUserDataDB("ANIMAL");
    answer("TRUE", "{'custno':'1001'}");
    // Request 3 is the game info fetch, sent by the reply to the new user request at index 2. The
    // random ran value keeps the two URLs from being equal.
    EXPECT_TRUE(fake.http.requests[3].url.starts_with("http://game/game/mirwo/game_action_v1.2.0.php?ran=0."));
    EXPECT_NE(fake.http.requests[2].url, fake.http.requests[3].url);
    answer("TRUE", kGameInfoResult);

    EXPECT_EQ(screens.takeCalls(), "goGame");
    EXPECT_EQ(SaveMgr::getInstance().loadCustnoLocal(), "1001");
    EXPECT_EQ(takeChanges(),
              "animal10=ACH01:20@101 animal11=ACH02:15@-1 coupons=111,111 custno=1001 exp=60 "
              "favs=Bo;Mina; feed=2000/0 found=none: gold=1000/0 heart=5 help101=2002 help102=0 help103=0 "
              "item20=4:0 item21=9:2 park=ACH02|15|-1 plot101=H1@1,1 plot102=0@2,1 plot103=1@1,0 "
              "power=3 profile=Mina:/me.img quest=2 ruby=50 savedAnimals=0 slots=1,2 waits=11,12,13");
    EXPECT_EQ(animal(10)->itemcode(), 4);
    EXPECT_EQ(DataMgr::getInstance().chkParkTime(1), 100);
    EXPECT_EQ(BoardMgr::getInstance().mySlamTotalPoint(), 12);
    EXPECT_EQ(BoardMgr::getInstance().myRunTotalPoint(), 40);
}

TEST_F(ServerLink, TheResetFlagWipesTheFilesBeforeTheyAreRead)
{
    logIn();
    // Plants a value that the wipe must remove. If the files were read before the reset flag was
    // handled, 5700 would still be there at the end.
    FeedMgr::getInstance().setSaveObj(FeedSave{.fs = "0,0", .fe = "0,0", .mi = "0,0", .md = "5700,0"});
    client().getGameInfo();
    answer("TRUE", "{'user_info':{'reset_flag':'Y','upgold':30},'town_list':[]}");
    EXPECT_EQ(screens.takeCalls(), "goGame");
    EXPECT_EQ(DataMgr::getInstance().userGold(), 30);
    EXPECT_EQ(FeedMgr::getInstance().getSaveObj().md, "0,0");
}

TEST_F(ServerLink, ATransferredNumberIsStoredOnlyWithItsGameInfo)
{
    client().setDataCode("AB12CD34");
    answer("TRUE", "{'custno':'1001'}");
    // Loses the game info request that follows the accepted code. The number must not be stored
    // yet, or the next start would find a player whose data never arrived.
    loseTransfer();
    EXPECT_EQ(SaveMgr::getInstance().loadCustnoLocal(), std::nullopt);

    // Asks again without the code: the number from the earlier reply is still remembered, and it
    // reaches storage once the game info is accepted.
    client().continueUserDataDB();
    answer("TRUE", kGameInfoResult);
    EXPECT_EQ(SaveMgr::getInstance().loadCustnoLocal(), "1001");
    EXPECT_EQ(DataMgr::getInstance().userGold(), 1000);
}

TEST_F(ServerLink, OverlappingRepliesReachTheirOwnHandlers)
{
    logIn();
    const std::size_t first = fake.http.requests.size();
    client().saveOneAnimal(*animal(10));
    client().getUpRuby();
    client().sellAnimal(*animal(11));

    // Requests first, first + 1 and first + 2 are the save, the ruby query and the sale. Settling
    // the middle one first shows that replies are matched by request, not by order. The status of
    // 500 does not matter, because the body is a valid reply.
    fake.http.settle(first + 1, HttpReply{500, replyBody("TRUE", "upruby", "{'ruby':60}")});
    fake.tick();
    EXPECT_EQ(screens.takeCalls(), "top.ruby freeMark");
    EXPECT_TRUE(screens.cover);

    // This loses the save, the oldest request still open. The error takes the cover down although
    // the sale is still pending, and the sale's reply is handled normally afterwards.
    loseTransfer();
    EXPECT_EQ(screens.takeCalls(), "network_err_intro");
    EXPECT_FALSE(screens.cover);

    screens.screen = "farm";
    answer("TRUE", "{'sellgold':5}");
    EXPECT_EQ(screens.takeCalls(), "SOUND_BUY top.gold sprites soldAnimal");
}

TEST_F(ServerLink, AHeldResultWaitsUntilItIsSentAgainAndIsCreditedOnce)
{
    logIn();
    client().endContest(ContestType::Slam, {.gold = 40});
    const HttpRequest original = fake.http.requests.back();
    // A result still on its way does not count as unsent; it has to fail first.
    EXPECT_FALSE(client().hasUnsentRequest());
    loseTransfer();

    client().getParkReward(0);
    // A refused reply credits nothing, even though it carries upgold. The failed reward request
    // also does not replace the contest result as the held request, as the resend below shows.
    answer("E9999", "{'upgold':40}");
    EXPECT_EQ(screens.takeCalls(), "conn_resave");
    ASSERT_TRUE(client().hasUnsentRequest());

    client().resave();
    // An unreadable body counts as a failure too, so the request stays held and can be sent once
    // more.
    answerBody("garbage");
    client().resave();
    // A second resave while the first is in flight is ignored, leaving one pending transfer.
    client().resave();
    EXPECT_EQ(fake.http.pendingCount(), 1U);
    EXPECT_TRUE(screens.cover);
    // The resend repeats URL and fields exactly, including the random part of the URL, instead of
    // building a new request.
    EXPECT_EQ(fake.http.requests.back().url, original.url);
    EXPECT_EQ(fake.http.requests.back().fields, original.fields);
    answer("TRUE", "{'upgold':40,'ruby':50}");
    // The player logged in with 1000 gold, so one credit of 40 gives 1040; counting the refused
    // reply or a repeat as well would give 1080 or more.
    EXPECT_EQ(takeChanges(), "gold=1040/1040");
    EXPECT_FALSE(client().hasUnsentRequest());

    client().endTutorial2();
    // The following request of this kind keeps the same URL, random part included, and differs in
    // its fields. After the host changes below, the URL has to be built anew.
    EXPECT_EQ(fake.http.requests.back().url, original.url);
    EXPECT_EQ(sentFlag(), "end_tutorial2");

    // A game started again on another server sends nothing to the last one.
    hosts().game = "http://moved";
    client().endContest(ContestType::Run, {});
    EXPECT_TRUE(fake.http.requests.back().url.starts_with("http://moved/")) << fake.http.requests.back().url;
}

TEST_F(ServerLink, TheTutorialEndsOnlyWithTheAcceptedReply)
{
    logIn();
    DataMgr::getInstance().tutoFlag = true;
    const Owner listener;
    int ends = 0;
    // Adds 100 if the signal fires while tutoFlag is still set and 1 if it is already cleared. A
    // final 1 therefore proves both the order and that the signal came exactly once.
    client().tutorialEnded.connect(listener, [&] { ends += DataMgr::getInstance().tutoFlag ? 100 : 1; });

    client().endTutorial2();
    loseTransfer();
    EXPECT_EQ(ends, 0);
    client().resave();
    answer("TRUE", "{'exp':50}");
    EXPECT_EQ(ends, 1);
}

TEST_F(ServerLink, AWipeEmptiesTheCachesAndDropsWhatWasOnItsWay)
{
    logIn();
    auto& board = BoardMgr::getInstance();
    board.setRankList(ContestType::Run, RankType::Weekly, {RankList(2), 4, 30});
    board.setLikeList(LikeCate::Rank, RankList(2), 6);
    // Leaves a failed result behind as the held request, then two more requests in flight, so the
    // wipe meets every stage: cached, held and pending.
    client().endContest(ContestType::Slam, {});
    loseTransfer();
    client().saveOneAnimal(*animal(10));
    client().getRankData(ContestType::Slam, RankType::Total);
    screens.takeCalls();

    wipe();
    // Late replies to the two requests sent before the wipe. Neither may touch the screens or
    // refill a cache; the second would otherwise store a Slam ranking.
    answer("TRUE");
    answer("TRUE", "{'contest_type':0,'rank_type':1,'total_rank':[{}]}");

    EXPECT_EQ(screens.takeCalls(), "");
    EXPECT_FALSE(screens.cover);
    EXPECT_FALSE(SaveMgr::getInstance().loadUserdataLocal());
    EXPECT_FALSE(client().hasUnsentRequest());
    EXPECT_FALSE(board.getRankList(ContestType::Run, RankType::Weekly));
    EXPECT_FALSE(board.getRankList(ContestType::Slam, RankType::Total));
    EXPECT_FALSE(board.getLikeList(LikeCate::Rank));
    EXPECT_EQ(board.myRank(ContestType::Run, RankType::Weekly) + board.myLikeTotalRank(), 0);
}

TEST_F(ServerLink, AnyEndOfTheAttendanceFetchesAMissingCollection)
{
    logIn();
    // Asserted, because with the collection still in storage the follow-up request would have no
    // reason to be sent.
    ASSERT_TRUE(fake.storage.remove("com.qor.mirwo.collect"));
    client().connAttend();
    // The attendance itself is refused here, yet the missing collection is still fetched.
    answer("E1003");
    EXPECT_EQ(sentFlag(), "update_coll");
    EXPECT_TRUE(screens.cover);

    // The entry with code '?' must not keep the one after it from being stored, and the level sent
    // as text is saved as the number 31.
    answer("TRUE", "{'coll_result':[{'code':'?','maxLv':9},{'code':'ACW02','maxLv':'31'}]}");
    EXPECT_EQ(SaveMgr::getInstance().loadCollectdataLocal().value().at("ACW02"), 31);
}

TEST_F(ServerLink, ALineUpIsSentWithItsTotalsAndItsMeanLevelRoundedUp)
{
    logIn();
    // Animal 10 carries item 20, so the totals sent must include the item's stats. In adata the
    // item appears by its code, 4, not by its index; animal 11 has none and sends -1.
    const Stats first = animal(10)->stats() + ItemMgr::getInstance().getItemDataAsIdx(20)->stats();
    const Stats second = animal(11)->stats();
    // The levels are 20 and 15, so the mean of 17.5 is sent as 18.
    client().startContest(ContestType::Run, {animal(10), animal(11)}, 90);
    EXPECT_EQ(sent(),
              fmt::format("{{'animal_obj':{{'animalA':{{'adata':'ACH01|20|4|{}|{}|{}','code':'ACH01','idx':10}},"
                          "'animalB':{{'adata':'ACH02|15|-1|{}|{}|{}','code':'ACH02','idx':11}},"
                          "'animal_lv':18,'animal_num':2}},"
                          "'contest_type':1,'custno':'1001','flag':'start_contest','price':90}}",
                          first.power, first.energy, first.speed, second.power, second.energy, second.speed));
}

TEST_F(ServerLink, ARestEndsInWhicheverPopupIsOpen)
{
    logIn();
    // With only the contest popup closed, the first reply reaches the park popup. Once all popups
    // are closed, the second reply still refreshes the ruby display and nothing else.
    screens.contestPopupOpen = false;
    client().removeLimitContest(10, 2);
    answer("TRUE", "{'aidx':10}");
    screens.popupsOpen = false;
    client().removeLimitContest(10, 2);
    answer("TRUE", "{'aidx':10}");
    EXPECT_EQ(screens.takeCalls(), "park.rested(10) top.ruby top.ruby");
}

TEST_F(ServerLink, AnUploadHasAFilePartOnlyWithAPhoto)
{
    client().saveUserNick("Al");
    client().saveUserNick("Al", "png");
    const auto& requests = fake.http.requests;
    EXPECT_TRUE(requests[0].url.starts_with("http://game/game/mirwo/user_upload.php?nocashe=0."));
    EXPECT_FALSE(requests[0].file);
    const HttpRequest::File photo = requests[1].file.value();
    EXPECT_EQ(photo.field + ' ' + photo.fileName + ' ' + photo.bytes, "img img png");
}

TEST_F(ServerLink, TypedTextNeedNotBeValidUtf8)
{
    // The byte 0xff can never occur in valid UTF-8, so this checks that building the request copes
    // with it and still sends.
    client().findUserData("12\xff");
    EXPECT_EQ(sentFlag(), "find_user");
}

TEST_F(ServerLink, OnlySafeLinksAreOpened)
{
    // No version reply has supplied a link yet, so this opens nothing. The file link in the loop
    // is ignored as well, which leaves the https link as the first entry opened.
    client().linkMoreGames();
    for (const char* link : {"file:///etc/passwd", "https://games.example/"}) {
        client().chkVersion();
        answer("TRUE", fmt::format("{{'version':'9.0.0','link_more_android':'{}'}}", link));
        client().linkMoreGames();
    }
    client().linkMarket();
    const std::vector<std::string> opened{"https://games.example/",
                                          "market://details?id=" + std::string(MainConfig::APP_ID)};
    EXPECT_EQ(fake.desktop.links, opened);
}

TEST_F(ServerLink, ServerSentPathsStayOnTheirHost)
{
    // Fixes the random value so that the ran parameter can be compared as 0.5.
    fake.random.always(0.5);
    // Reserved characters are percent-encoded, so a question mark in a path cannot start a query,
    // nor can an ampersand in gid start another parameter.
    EXPECT_EQ(hosts().photoUrl("/a b/c.img?x"), "http://image/fileupload/a%20b/c.img%3Fx");
    EXPECT_EQ(hosts().profilePhotoUrl("41007"), "http://image/fileupload/game/mirwo/profile/7/41007.img");
    EXPECT_EQ(hosts().noticeImageUrl("n.png"), "http://web/upload/notice/n.png");
    EXPECT_EQ(hosts().exitIconUrl("@evil.example/i.png"), "http://web/%40evil.example/i.png");
    EXPECT_TRUE(hosts().iconClickLogUrl("a&b").starts_with(
        "http://web/minigame/house_icon_log.php?gid=a%26b&c_type=icon&ran=0.5"));
    // Empty paths, paths that climb with two dots and customer numbers containing a slash yield no
    // URL at all rather than a corrected one.
    for (const auto& refused : {hosts().photoUrl(""), hosts().photoUrl("/../x"), hosts().noticeImageUrl("../../x"),
                                hosts().profilePhotoUrl("../../1"), hosts().profilePhotoUrl("other/41007")})
        EXPECT_EQ(refused, std::nullopt);
    // The trailing slash of the base address is dropped, so the path is not joined with a double
    // slash.
    EXPECT_EQ(Hosts::allAt("http://one:8/").noticeImageUrl("n"), "http://one:8/upload/notice/n");
}

TEST(Reply, ReadsNumbersFromAnything)
{
    // Fractions are cut toward zero, so -3.9 gives -3, and quoted numbers are read the same way.
    // Text that is not wholly a finite number gives 0, as do null, arrays and objects, while 1e300
    // is capped at 1,000,000,000.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},  {"\"12\"", 12}, {"-3.9", -3},   {"\"7.8\"", 7}, {"\"12a\"", 0},           {"\"\"", 0},
        {"null", 0}, {"[1]", 0},     {"\"inf\"", 0}, {"{}", 0},      {"1e300", 1'000'000'000},
    };
    for (const auto& [json, expected] : cases) {
        const auto reply = net::Reply::parse(fmt::format(R"({{"info":{{}},"result":{{"n":{}}}}})", json));
        EXPECT_EQ(reply.value()["n"].integer(), expected) << json;
    }
}

TEST(Reply, SurvivesEndlessNesting)
{
    // A parser that recurses once per level could exhaust the stack at 100,000 nested arrays. The
    // reply must still parse, and a nick that is an array reads as empty text.
    const std::string nest = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(net::Reply::parse(R"({"info":{},"result":{"nick":)" + nest + "}}").value()["nick"].text(), "");
}

} // namespace
} // namespace mirrowen::test
