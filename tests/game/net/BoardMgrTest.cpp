/*
 * Drives the board manager through a faked server link and checks its clock, weekly countdown,
 * ranking caches, favourites and notices. Some tests call the manager directly; others log in or
 * send a request first, then answer it with a canned reply and read what the manager kept. Time
 * moves only when a test skips it or sets the server time, so expected values are exact.
 */
#include "game/gameManager/BoardMgr.h"

#include "game/main/MainConfig.h"
#include "game/net/LinkFixture.h"

#include <cstdlib>
#include <ctime>

namespace mirrowen::test {
namespace {

class Board : public LinkFixture {
protected:
    BoardMgr& board = BoardMgr::getInstance();
};

TEST_F(Board, TheClockCountsWholeSecondsFromTheLastGameInfo)
{
    fake.skip(2.7);
    EXPECT_EQ(board.getSvrTime(), 2);
    // Setting the time also drops the fraction already run up: were the earlier 0.7 s carried
    // over, 0.999 s more would already show 5001.
    board.setSvrTime(5000);
    fake.skip(0.999);
    EXPECT_EQ(board.getSvrTime(), 5000);
    fake.skip(0.001);
    EXPECT_EQ(board.getSvrTime(), 5001);
}

TEST_F(Board, TheWeekEndsOnThursdayAtTwoInTheDevicesZone)
{
    // POSIX zone strings count westward, so KST-9 means nine hours ahead of UTC; tzset makes the C
    // library read the new value.
    setenv("TZ", "KST-9", 1);
    tzset();
    constexpr std::int64_t kReset = 1'800'464'400; // Thursday 21 January 2027, 02:00 in that zone
    const struct {
        std::int64_t before;
        Lang lang;
        const char* text;
    } cases[] = {
        {39'600, Lang::En, "11hour left"}, {39'600, Lang::Ko, "11시간 남음"}, {39'600, Lang::Ja, "11時."},
        {30, Lang::En, "1min left"},       {0, Lang::En, "0min left"},        {-1, Lang::En, "6day left"},
        {86'400, Lang::Ko, "1일 남음"},    {3599, Lang::Ja, "60分."},
    };
    // Hours and days round down but minutes round up: 30 s gives 1min and 3599 s gives 60. The
    // reset second itself still shows 0min, and one second later 6 days 23:59:59 remain, hence
    // 6day.
    for (const auto& [before, lang, text] : cases) {
        MainConfig::LANG = lang;
        board.setSvrTime(kReset - before);
        EXPECT_EQ(board.getRankLimitTime(), text);
    }
}

TEST_F(Board, EachRankingIsCachedApartAndPushedOnlyIntoAnOpenPopup)
{
    logIn();
    screens.popupsOpen = false;
    client().getRankData(ContestType::Run, RankType::Total);
    answer("TRUE", "{'contest_type':'1','rank_type':1,'my_rank':3,'my_point':77,'total_rank':"
                   "[{},{'custno':3003,'nick':'Cy','user_thumb':'/c','score':'80','town_exp':900,'likepoint':4}]}");
    EXPECT_EQ(screens.takeCalls(), "");
    EXPECT_FALSE(board.getRankList(ContestType::Run, RankType::Weekly));
    EXPECT_FALSE(board.getRankList(ContestType::Slam, RankType::Total));
    EXPECT_EQ(board.myRunTotalPoint(), 77);

    // The empty first entry still takes place 1, so this row has idx 2. The numeric custno becomes
    // text and the quoted score a number.
    const RankData row = board.getRankList(ContestType::Run, RankType::Total)->at(1);
    EXPECT_EQ(std::tie(row.idx, row.custno, row.nick, row.thumb, row.score, row.town_exp, row.likepoint),
              std::tuple(2, "3003", "Cy", "/c", 80, 900, 4));

    board.clearRank(ContestType::Run, RankType::Total);
    EXPECT_FALSE(board.getRankList(ContestType::Run, RankType::Total));
    // Clearing drops the rows only; the player's own points stay.
    EXPECT_EQ(board.myRunTotalPoint(), 77);
}

TEST_F(Board, FavouritesGoByLikesAndAlwaysHoldThePlayer)
{
    logIn();
    EXPECT_EQ(board.myLikeFavRank(), 2);
    board.addFavList("3003", "Cy", "", 20, 0);
    board.addFavList("4004", "Di", "", 1, 0);
    EXPECT_EQ(takeChanges(), "favs=Cy;Bo;Mina;Di;");
    EXPECT_EQ(board.myLikeFavRank(), 3);

    board.removeFavList("2002");
    // 1001 is the player, so this removal has no effect, while 2002 really goes and lifts the
    // player from third to second.
    board.removeFavList("1001");
    EXPECT_EQ(board.myLikeFavRank(), 2);
    EXPECT_FALSE(board.isFavList("2002"));
    EXPECT_TRUE(board.isFavList("1001"));
}

TEST_F(Board, NoticesAreKeptUntilTheyAreTakenOut)
{
    logIn();
    // Passing true takes the notices out, so the next read of the same kind is empty. Reads
    // without it leave them in place, as the two share event reads show.
    const auto taken = board.getNoticeData(NoticeData::kText, true);
    ASSERT_EQ(taken.size(), 2U);
    EXPECT_EQ(taken[0].desc_e + taken[1].desc_e, "OneTwo");
    EXPECT_EQ(taken[0].ver_max, 2'000'000);
    EXPECT_TRUE(board.getNoticeData(NoticeData::kText).empty());
    EXPECT_EQ(board.getNoticeData(NoticeData::kShareEvent).size(), 1U);
    EXPECT_EQ(board.getNoticeData(NoticeData::kShareEvent).size(), 1U);
}

} // namespace
} // namespace mirrowen::test
