/*
 * Plays visits to other players' towns: a test asks FriMgr for a hop, feeds it the server's reply
 * through LinkFixture, then reads the shown town back. Login runs before each test, but the
 * visited town lives in the FriMgr singleton, so the steps within a test build on one another and
 * their order counts.
 */
#include "game/gameManager/FriMgr.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/TownData.h"
#include "game/main/Const.h"
#include "game/net/LinkFixture.h"

namespace mirrowen::test {
namespace {

constexpr std::string_view kTown = R"({
    'town_list': [{'idx': 5, 'tidx': 6, 'town_type': 'F0', 'townYN': 'Y', 'lv': 3, 'area': 'H', 'help': '0'}],
    'animal_list': [{'idx': 1, 'code': 'ACH01', 'lv': 4, 'item_idx': 8, 'farm_idx': 5},
                    {'idx': 2, 'code': 'ACH02', 'lv': 9, 'item_idx': -1, 'farm_idx': 5},
                    {'idx': 3, 'code': 'ACH01', 'lv': 30, 'item_idx': -1, 'farm_idx': -1}],
    'item_list': [{'idx': 8, 'itemcode': 12}, {'idx': 0, 'itemcode': 1}]})";

class Visits : public LinkFixture {
protected:
    void SetUp() override { logIn(); }

    // Checks the number of random draws as well as the result, so a choice that stops one step too
    // early or too late fails even when it shows the right bubble.
    std::optional<int> bubble(std::initializer_list<double> draws, int animals, std::string_view help = "0")
    {
        const int before = fake.random.drawCount();
        fake.random.script(draws);
        const auto shown = visits.chkFriPop(animals, help);
        EXPECT_EQ(fake.random.drawCount() - before, std::ssize(draws));
        return shown;
    }

    FriMgr& visits = FriMgr::getInstance();
};

TEST_F(Visits, RandomVisitsWalkThroughOneList)
{
    EXPECT_FALSE(visits.goRandFri());
    answer("TRUE", "{'nextact':'gofri','fri_list':[{'custno':'3003','nick':'Cy','town_exp':150},{'custno':'4004'}]}");
    answer("TRUE", kTown);
    EXPECT_EQ(visits.nick(), "Cy");
    EXPECT_EQ(visits.townLv(), 4);
    EXPECT_EQ(visits.getTownDataIdx(5)->lv(), 3);
    EXPECT_EQ(visits.getItemDataAsIdx(8)->itemcode, 12);
    // The reply does hold an item with idx 0, yet the lookup must not find it.
    EXPECT_FALSE(visits.getItemDataAsIdx(0));
    // Animal 3 has farm_idx -1 and stays out; animal 2 at level 9 comes before animal 1 at level
    // 4.
    const AnimalList residents = visits.getFarmAnimalData(5);
    ASSERT_EQ(residents.size(), 2U);
    EXPECT_EQ(residents[0]->idx, 2);
    EXPECT_EQ(residents[1]->item_idx(), 8);

    // 4004 is left over from the first reply, so its town is asked for at once, without a new
    // list.
    EXPECT_TRUE(visits.goRandFri());
    EXPECT_EQ(sent(), "{'custno':'1001','fcustno':'4004','flag':'fri_data'}");
}

TEST_F(Visits, AFailedHopLeavesTheShownPlayerInPlace)
{
    visits.goRankFri({.custno = "3003", .nick = "Cy", .exp = 150});
    answer("TRUE", kTown);
    visits.goRankFri({.custno = "4004", .nick = "Di"});
    loseTransfer();
    visits.goRankFri({.custno = "5005", .nick = "Ed"});
    answer("E7001");
    EXPECT_EQ(visits.custno(), "3003");
    EXPECT_EQ(visits.townLv(), 4);

    // The empty reply names nobody, so "Cy" has to come from what the client still holds.
    client().addLikeData(visits.custno());
    answer("TRUE");
    EXPECT_EQ(takeChanges(), "favs=Bo;Mina;Cy;");
}

TEST_F(Visits, AVisitHasOneHeartBubbleAndTwoHelpBubbles)
{
    // With no animals and help "0" nothing is drawn. Otherwise the first draw must be below 0.05:
    // 0.05 misses, 0.049 hits. Without a video the heart is passed over but not used up. A help
    // bubble then needs a second draw below 0.6, and the third picks one of four by quarters: 0
    // gives HELP1, 0.25 HELP2, 0.99 HELP4.
    EXPECT_EQ(bubble({}, 0), std::nullopt);
    EXPECT_EQ(bubble({0.05}, 3, "2002"), std::nullopt);
    screens.videoReady = false;
    EXPECT_EQ(bubble({0, 0.6}, 1), std::nullopt);
    screens.videoReady = true;
    EXPECT_EQ(bubble({0.049}, 0, "2002"), Const::TOWN_POP_HEART);
    EXPECT_EQ(bubble({0, 0.59, 0}, 1), Const::TOWN_POP_HELP1);
    EXPECT_EQ(bubble({0, 0, 0.99}, 1), Const::TOWN_POP_HELP4);
    EXPECT_EQ(bubble({0}, 1), std::nullopt);

    visits.setTempFriData({}, {});
    EXPECT_EQ(bubble({0}, 1), Const::TOWN_POP_HEART);
    EXPECT_EQ(bubble({0, 0, 0.25}, 1), Const::TOWN_POP_HELP2);
}

} // namespace
} // namespace mirrowen::test
