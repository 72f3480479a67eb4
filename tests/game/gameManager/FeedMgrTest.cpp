/*
 * Checks the two feed mills through a whole cycle: paying for batches, making feed second by
 * second, handing it over, and catching up after the town was left. Between start and stop the
 * mills follow the clock; while stopped, the amounts stand still until the next start settles the
 * time gone by. The save object holds comma-separated values, one per mill, and mill 0 is the
 * building of plot row 104.
 */
#include "game/gameManager/FeedMgr.h"

#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ModelFixture.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"

namespace mirrowen::test {
namespace {

class FeedMgrTest : public ModelFixture {
protected:
    // Gold is set after the login, which would overwrite it. The calls noted by starting the mills
    // are thrown away, so a test sees only its own.
    void enterTown(std::int64_t gold, int townLv = 1)
    {
        loginAtTownLevel(townLv);
        player.setUserGold(gold);
        mills.start();
        takeCalls();
    }

    // Goes second by second instead of in one jump, because each update rounds its share of feed
    // and the expected totals depend on that.
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
            fake.skip(1);
    }

    std::string makingAndMade() const { return mills.getSaveObj().mi + " " + mills.getSaveObj().md; }

    FeedMgr& mills = FeedMgr::getInstance();
    DataMgr& player = DataMgr::getInstance();
};

TEST_F(FeedMgrTest, EachQueuedBatchCostsMoreUpToSix)
{
    enterTown(1320);
    // The six prices add up to exactly 1320, so the sixth batch takes the last gold.
    for (const int price : {120, 160, 200, 240, 280, 320}) {
        EXPECT_EQ(mills.getFeedMakePrice(0), price);
        EXPECT_TRUE(mills.makeFeed(0));
        EXPECT_EQ(takeCalls(), (Calls{"feedTime", "feedPrice", "counter 1", "sound SOUND_MAKE_FEED"}));
    }
    EXPECT_EQ(SaveMgr::getInstance().loadUserdataLocal()->gold, 0);
    EXPECT_EQ(mills.getFeedMakePrice(0), 0);
    EXPECT_EQ(mills.getFeedBarScale(0), 1);
    EXPECT_TRUE(building(104).playing);

    // Both calls run, since the first returns false. A full queue and a mill number that does not
    // exist are turned down silently; lack of gold, below, brings a message.
    EXPECT_FALSE(mills.makeFeed(0) || mills.makeFeed(2));
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_FALSE(mills.makeFeed(1));
    EXPECT_EQ(takeCalls(), Calls{"message not_enough_gold_charge"});
    EXPECT_EQ(makingAndMade(), "34200,0 0,0");
}

TEST_F(FeedMgrTest, MakesFeedEverySecondAndHandsItOver)
{
    enterTown(1000);
    mills.makeFeed(0);
    EXPECT_DOUBLE_EQ(mills.getFeedBarScale(0), 1.0 / 6);
    tick(1);
    EXPECT_EQ(makingAndMade(), "5680,0 20,0"); // 5700 over the 299 seconds left, rounded up
    EXPECT_TRUE(building(104).bubble);

    EXPECT_EQ(mills.getMakedFeed(0), 20);
    EXPECT_FALSE(building(104).bubble);
    EXPECT_EQ(SaveMgr::getInstance().loadUserdataLocal()->feed, 20);

    // 150 seconds have passed, so a second batch leaves 600 - 150 = 450 seconds. That rounds up to
    // two batches of 300, hence the third price.
    tick(149);
    mills.makeFeed(0);
    EXPECT_EQ(mills.getFeedMakePrice(0), 200); // 450 seconds are two batch times
    tick(450);
    // 11380 is two batches of 5700 less the 20 already handed over.
    EXPECT_EQ(makingAndMade(), "0,0 11380,0");
    EXPECT_FALSE(building(104).playing);
}

TEST_F(FeedMgrTest, AMillThatFinishesInViewChargesTheFirstPriceAgain)
{
    enterTown(1000);
    mills.makeFeed(0);
    tick(299);
    takeCalls();
    // Second 300 falls into these five. The popup is refreshed once at the finish and not again
    // afterwards.
    tick(5);
    EXPECT_EQ(takeCalls(), (Calls{"feedTime", "feedPrice"}));
    mills.makeFeed(0);
    EXPECT_EQ(player.userGold(), 1000 - 2 * 120);
}

TEST_F(FeedMgrTest, CatchesUpOnReturn)
{
    enterTown(1000);
    mills.makeFeed(0);
    // Leaves the town, lets time pass without updates and comes back.
    const auto returnAfter = [&](int seconds) {
        mills.stop();
        EXPECT_FALSE(building(104).playing);
        fake.skip(seconds);
        mills.start();
        return makingAndMade();
    };
    // 100 of 300 seconds make a third of 5700.
    EXPECT_EQ(returnAfter(100), "3800,0 1900,0");
    EXPECT_TRUE(building(104).playing);

    BoardMgr::getInstance().setSvrTime(kStart + 50);
    EXPECT_EQ(returnAfter(0), "3800,0 1900,0") << "a clock set back takes nothing away";

    EXPECT_EQ(returnAfter(9999), "0,0 5700,0");
    EXPECT_EQ(mills.getFeedMakePrice(0), 120);
    EXPECT_FALSE(building(104).playing);

    // 8100 of 10800 seconds make three quarters: 394200 * 8100 is 3193020000, above the signed
    // 32-bit limit, before the division gives 295650. The strings name one mill only, and the
    // other reads as 0.
    mills.setSaveObj(FeedSave{std::to_string(kStart), std::to_string(kStart + 10800), "394200", "0"});
    BoardMgr::getInstance().setSvrTime(kStart);
    EXPECT_EQ(returnAfter(8100), "98550,0 295650,0") << "the product needs more than 32 bits";
}

TEST_F(FeedMgrTest, DescribesAMillWithTheTownsBonus)
{
    account.town[3].lv = 8;
    enterTown(9999, 6);
    for (int batch = 0; batch < 3; ++batch)
        mills.makeFeed(0);
    mills.stop();
    // Three batches take 4500 seconds here, so 3725 remain, shown as 01:02:05. The remaining time
    // follows the clock although the stopped mill has made nothing.
    fake.skip(4500 - 3725);
    EXPECT_EQ(makingAndMade(), "146475,0 0,0");

    const auto lines = mills.getFeedTownStr(0);
    EXPECT_EQ(lines.perMinute, "<font color='#FFE20E'>Feed production per minute: 1952</font>");
    EXPECT_EQ(lines.progress, "Current production: <font color = '#00FF00' > 0</font>, "
                              "remaining production time <font color='#00CCFF'>01:02:05</font>");
}

TEST_F(FeedMgrTest, TheTutorialSavesNothing)
{
    // The flag survives the login because the town is at level 1.
    account.user.tutoYN = true;
    enterTown(3000);
    mills.makeFeed(0);
    tick(2);
    EXPECT_GT(mills.getMakedFeed(0), 0);
    EXPECT_FALSE(hasFile("userdata"));
}

} // namespace
} // namespace mirrowen::test
