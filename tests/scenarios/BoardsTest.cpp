// The contest rankings and the likes.
#include "engine/text/TextField.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/objects/EditableText.h"
#include "game/ui/PopMsg.h"
#include "support/BoardPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Compares the drawn rows with the list `BoardMgr` holds, so that ranking must already be fetched
// and on screen. Places are the row index plus one, even for equal scores.
void expectRanking(const Driver& game, ContestType contest, RankType type)
{
    const BoardMgr& boards = BoardMgr::getInstance();
    const RankList* entries = boards.getRankList(contest, type);
    ASSERT_TRUE(entries);
    const auto rows = listedRows(game);
    ASSERT_EQ(rows.size(), entries->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(textIn(*rows[i], "place"), std::to_string(i + 1));
        EXPECT_EQ(textIn(*rows[i], "nick"), (*entries)[i].nick);
        EXPECT_EQ(textIn(*rows[i], "points"), std::to_string((*entries)[i].score));
    }
    EXPECT_EQ(textIn(*game.find("ownRow"), "place"), std::to_string(boards.myRank(contest, type)));
    EXPECT_EQ(textIn(*game.find("ownRow"), "points"), std::to_string(boards.myPoint(contest, type)));
    EXPECT_EQ(game.find("timeLeft") != nullptr, type == RankType::Weekly);
}

void findPlayer(Driver& game, std::string_view typed)
{
    game.click("idBox");
    game.type(typed);
    game.click("findButton");
}

TEST(Boards, TheFourRankingsAreFetchedOnceSharedAndLeadToATown)
{
    Driver game({.start = Start::Developed});
    // Empties the log, so that the first step sees its own `get_rank` and no start-up requests.
    game.requests();
    // From the second step on, either the contest or the tab changes and the other is kept:
    // `runRankButton` after `totalTab` lands on Run and Total.
    const std::tuple<std::string_view, ContestType, RankType> steps[] = {
        {"rankButton", ContestType::Slam, RankType::Weekly},
        {"totalTab", ContestType::Slam, RankType::Total},
        {"runRankButton", ContestType::Run, RankType::Total},
        {"weeklyTab", ContestType::Run, RankType::Weekly},
    };
    for (const auto& [control, contest, type] : steps) {
        SCOPED_TRACE(control);
        game.click(control);
        EXPECT_THAT(game.requestFlags(), ElementsAre("get_rank"));
        expectRanking(game, contest, type);
    }
    EXPECT_LE(game.stats().drawCalls, 40U);

    // These are answered from what was fetched before. The closing `rankButton` returns to Run and
    // Total, the last choice, and not to Slam and Weekly as on its first use.
    for (const auto control : {"totalTab", "comingRankButton", "okButton", "rankButton"})
        game.click(control);
    EXPECT_THAT(game.requestFlags(), IsEmpty());
    expectRanking(game, ContestType::Run, RankType::Total);

    game.click("shareButton");
    ASSERT_EQ(game.desktop.shares.size(), 1U);
    EXPECT_THAT(game.desktop.shares[0].text, testing::HasSubstr(fmt::format("Tester has recorded {} points",
                                                                            textIn(*game.find("ownRow"), "points"))));
    game.closeStandIn();

    const Node& second = *listedRows(game)[1];
    // Copied before the tap, because the popup with this row is gone by the time the name is
    // compared.
    const std::string host = textIn(second, "nick");
    game.tap(*second.childByName("visitButton"));
    game.awaitScreen("fritown");
    EXPECT_EQ(game.find("townName")->shownText(), host);
    EXPECT_THAT(game.state().popups, IsEmpty());
}

TEST(Boards, OverlongListsAreCutAndARefilledRowLosesItsPhoto)
{
    Driver game({.start = Start::Developed});
    BoardMgr& boards = BoardMgr::getInstance();
    // Longer than either list allows: the ranking shows 50 rows and the favourites 30. The nick is
    // wide and looks like markup, and no photo arrives for `/gone.img`.
    const RankList crowd(60, {.custno = "777", .nick = "<b>WWWWWWWWW", .thumb = "/gone.img", .score = 9'999'999});
    game.click("rankButton");
    // Kept across the refill, since the same row node is used again. Without a reset the new
    // player would appear with the former leader's photo.
    const Node& photo = *listedRows(game)[0]->childByName("photo");
    ASSERT_NE(photo.frameName(), "tempPhotoS0000") << "the leader's photo has arrived";

    boards.setRankList(ContestType::Slam, RankType::Weekly, {crowd, 123'456, 1});
    game.wait(0.2);
    EXPECT_EQ(listedRows(game).size(), 50U);
    EXPECT_EQ(photo.frameName(), "tempPhotoS0000");
    // The six digits of 123456 are too wide for the column, so the text is narrowed to 0.6.
    EXPECT_EQ(game.find("ownRow")->childByName("place")->scaleX(), 0.6);
    EXPECT_THAT(game.overflowingTexts(), IsEmpty());

    boards.setRankList(ContestType::Slam, RankType::Weekly, {RankList(3, crowd[0]), 1, 1});
    EXPECT_EQ(listedRows(game).size(), 3U);
    // Three rows fit without scrolling, so there is no room to drag.
    EXPECT_EQ(dynamic_cast<ScrollSprite&>(*game.find("playerList")).dragMin(), 0);

    game.net(Net::Down);
    // This ranking has not been fetched yet, so the tab has to ask the network.
    game.click("totalTab");
    EXPECT_EQ(game.state().message, "network_err_continue");
    game.net(Net::Ok);
    game.click("messageOk");
    game.click("closeButton");

    boards.initFavList(crowd);
    game.click("likeButton");
    EXPECT_EQ(listedRows(game).size(), 30U);
}

TEST(Boards, APlayerIsFoundVisitedAndLiked)
{
    Driver game({.start = Start::Developed});
    const BoardMgr& boards = BoardMgr::getInstance();
    game.click("likeButton");
    EXPECT_EQ(game.find("favouriteCount")->shownText(), "4 / 30");
    for (const Node* row : listedRows(game))
        EXPECT_EQ(row->childByName("visitButton")->visible(), textIn(*row, "nick") != "Tester");

    game.requests();
    // The ranking is opened twice but fetched once, and returning to the favourites asks for
    // nothing.
    for (const auto tab : {"likeRankingTab", "favouritesTab", "likeRankingTab"})
        game.click(tab);
    EXPECT_THAT(game.requestFlags(), ElementsAre("get_like"));
    EXPECT_FALSE(game.find("favouriteCount"));
    // Chosen from outside the favourites, or the like further down could not raise the count from
    // 4 to 5.
    const RankData stranger = *std::ranges::find_if(*boards.getLikeList(LikeCate::Rank),
                                                    [&](const RankData& row) { return !boards.isFavList(row.custno); });

    // Neither `abc`, which holds no digit, nor the player's own number is sent to the server.
    for (const std::string& typed : {std::string("abc"), SaveMgr::getInstance().getCustno().value()}) {
        findPlayer(game, typed);
        EXPECT_EQ(game.state().message, "err_none_id");
        game.click("messageOk");
    }
    EXPECT_THAT(game.requestFlags(), IsEmpty());
    // Letters are dropped and the rest is cut to eight digits: `9x876543210` is sent as
    // `98765432`.
    findPlayer(game, "9x876543210");
    EXPECT_EQ(game.state().message, "err_find_id");
    EXPECT_THAT(game.requests(), ElementsAre(testing::HasSubstr("\"98765432\"")));
    game.click("messageOk");

    game.click("idBox");
    ASSERT_TRUE(game.find("textInput"));
    PopMsg::getInstance().init("network_err_continue");
    game.wait(0.1);
    EXPECT_FALSE(game.find("textInput")) << "it would lie over the message";
    game.click("messageOk");

    findPlayer(game, stranger.custno);
    game.awaitScreen("fritown");
    EXPECT_EQ(FriMgr::getInstance().custno(), stranger.custno);
    EXPECT_THAT(game.state().popups, IsEmpty());
    game.click("likeTownButton");
    game.click("messageOk");

    game.click("likeButton");
    EXPECT_EQ(game.find("favouriteCount")->shownText(), "5 / 30");
    std::vector<std::string> favourites;
    for (const Node* row : listedRows(game))
        favourites.push_back(textIn(*row, "nick"));
    EXPECT_THAT(favourites, Contains(stranger.nick));
    EXPECT_FALSE(game.findByText(stranger.custno)) << "the find box is empty again";
}

// The parameter is the language the game runs in, and it also names the test case.
class FindBoxIn : public testing::TestWithParam<std::string> {};

// Japanese too: the box holds only digits. Black while it is typed and after.
TEST_P(FindBoxIn, ShowsTheTypedNumberAtFourteenPoints)
{
    Driver game({.start = Start::Developed, .lang = GetParam()});
    game.click("likeButton");
    game.click("idBox");
    game.type("12345678");
    const Node* input = game.find("textInput");
    ASSERT_TRUE(input);
    ASSERT_EQ(input->children().size(), 1u);
    const auto& typing = dynamic_cast<const TextField&>(*input->children().front());
    EXPECT_EQ(typing.shownText(), "12345678");
    EXPECT_EQ(typing.style().color, kBlack);
    EXPECT_EQ(typing.style().size, 14);

    // Enter hands the number over to the label of `idBox`, which is a different text object, so
    // its look has to be checked again.
    game.press(input::Key::Enter);
    game.wait(0.1);
    const TextField& id = dynamic_cast<EditableText&>(*game.find("idBox")).label();
    EXPECT_EQ(id.shownText(), "12345678");
    // A shown size equal to the style's 14 means the number was not shrunk to fit.
    EXPECT_EQ(id.shownSize(), 14);
    EXPECT_EQ(id.style().color, kBlack);
    EXPECT_FALSE(id.overflows());
}

INSTANTIATE_TEST_SUITE_P(Boards, FindBoxIn, testing::Values("ko", "en", "ja"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace mirrowen::test
