// What the root of the stage does around its screens and popups.
#include "game/gameManager/QuestMgr.h"
#include "game/main/Const.h"
#include "game/ui/PopImgNotice.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopShop.h"
#include "game/ui/TopRewardPop.h"
#include "game/util/ScrollSprite.h"
#include "support/ContestPlay.h"
#include "support/TownPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Checks that the root of the stage leaves nothing behind when it changes screens, and that it
// hands chance prompts and the wheel to the right place. Several tests stack popups, messages or
// toasts in the town, go to the title and look for what remains. Waiting things show up only
// later, so some tests wait on, or enter the town again, before they judge. The others cover
// popups built in the background, the rating prompt, and a wheel that scrolls a list or zooms the
// town.
TEST(Shell, TheWayToTheTitleClosesStackedPopups)
{
    Driver game({.start = Start::Developed});
    game.click("rankButton");
    game.game().showCustomPopup(Const::SHOP_GOLD);
    game.wait(1);
    ASSERT_TRUE(game.isOpen("PopRank"));
    ASSERT_TRUE(game.isOpen("PopShop"));

    game.game().gotoIntro();
    game.awaitScreen("intro");
    EXPECT_FALSE(game.isOpen("PopRank"));
    EXPECT_FALSE(game.isOpen("PopShop"));
}

TEST(Shell, TheWayToTheTitleForgetsWhatAShopSetAside)
{
    Driver game({.start = Start::Developed});
    const auto open = [&](std::string_view key) {
        game.game().showCustomPopup(key);
        game.wait(1);
    };
    open(Const::INFO_ANIMAL);
    // The shop takes the place of the animal's popup, which is why the list below no longer names
    // it. It is set aside to return when the shop closes.
    open(Const::SHOP_GOLD);
    open(Const::POPUP_TOWN_LV); // stays out of the stack
    ASSERT_THAT(game.state().popups, ElementsAre("PopShop", "PopTownLv"));

    game.game().gotoIntro();
    game.awaitScreen("intro");
    EXPECT_THAT(game.state().popups, IsEmpty());
    EXPECT_EQ(game.find("backdrop"), nullptr);

    game.enterTown();
    // Closing a shop is what brings back a popup set aside. If the earlier one were still
    // remembered, it would appear here.
    open(Const::SHOP_GOLD);
    game.game().getCustomPopup<PopShop>().hide();
    game.wait(1);
    EXPECT_THAT(game.state().popups, IsEmpty());
}

// A level-up closes with a rating prompt, and a picture notice with the next one. Neither belongs over the title.
TEST(Shell, TheWayToTheTitleStartsNothingThatAClosingPopupWouldStart)
{
    Driver game({.start = Start::Developed});
    game.random.always(0); // the rating prompt comes by chance
    game.game().showCustomPopup(Const::POPUP_TOWNUP);
    // Two pictures, so that closing the first would bring up the second.
    for (const char* file : {"first.png", "second.png"})
        game.game().getCustomPopup<PopImgNotice>().initData(file, "");
    game.game().showCustomPopup(Const::POPUP_IMG_NOTI);
    game.wait(1);
    ASSERT_TRUE(game.isOpen("PopTownUp"));
    ASSERT_TRUE(game.isOpen("PopImgNotice"));

    game.game().gotoIntro();
    game.awaitScreen("intro");
    EXPECT_FALSE(game.isOpen("PopTownUp"));
    EXPECT_FALSE(game.isOpen("PopImgNotice"));
    // The rating prompt is an alert, and with the chance fixed above it would have come when the
    // level-up closed.
    EXPECT_EQ(game.find("alert"), nullptr);
}

TEST(Shell, TheWayToTheTitleLeavesNoWaitingMessageBehind)
{
    Driver game({.start = Start::Developed,
                 .config = {.notices = {{.type = "notice_new", .textOther = "First"},
                                        {.type = "notice_new", .textOther = "Second"}}}});
    game.await("the first notice", [&] { return game.findByText("First") != nullptr; });
    // This message has its own way to the title, taken when its OK is clicked. The second notice
    // would be next in line and must not follow it there.
    PopMsg::getInstance().init("network_err_intro"); // over the first, with the second waiting
    game.click("messageOk");
    game.awaitScreen("intro");
    EXPECT_EQ(game.state().message, "");
}

TEST(Shell, TheWayToTheTitleLeavesNoWaitingQuestToastBehind)
{
    Driver game({.start = Start::Developed});
    // The first toast shows at once and the other two wait, so there is something to forget.
    for (const int quest : {QuestMgr::QUEST_TOWN_EX, QuestMgr::QUEST_ANIMAL_NUM, QuestMgr::QUEST_ITEM_NUM})
        game.game().showCustomPopup(Const::POPUP_REWARD_POP,
                                    QuestMgr::getInstance().getQuestData(QuestMgr::QUEST_CATE_NORMAL, quest));
    game.game().gotoIntro();
    game.awaitScreen("intro");
    game.wait(6); // two more turns of the toast
    EXPECT_FALSE(game.game().getCustomPopup<TopRewardPop>().visible());
}

TEST(Shell, PopupsBuiltInTheTownLeaveTheReleasedProgressBarAlone)
{
    Driver game({.start = Start::Developed});
    // The popups are built over some time, and chkSubPopup tells when they are done. The progress
    // bar is already gone by then and must not return.
    game.game().drawSubPopup();
    game.await("the heavy popups", [&] { return game.game().chkSubPopup(); });
    EXPECT_EQ(game.find("progressBar"), nullptr);
}

TEST(Shell, TheRatingPromptReturnsUntilThePlayerAgrees)
{
    Driver game({.start = Start::Developed});
    // Tries up to 60 times and stops at the first alert. A false therefore means that 60 tries
    // brought none. It also returns true for an alert that was already open.
    const auto prompted = [&] {
        constexpr int kTries = 60; // it comes by chance
        for (int i = 0; i < kTries && !game.find("alert"); ++i)
            game.game().linkScorePop();
        return game.find("alert") != nullptr;
    };

    ASSERT_TRUE(prompted());
    game.click("NO");
    // The prompt must really be gone, or the next call would find the old one and count it as a
    // new one.
    ASSERT_EQ(game.find("alert"), nullptr);
    ASSERT_TRUE(prompted());
    game.click("YES");
    // The agreement is kept in storage, and from then on the tries must bring no prompt.
    EXPECT_TRUE(game.storage.exists("com.qav.ScoreBoard"));
    EXPECT_FALSE(prompted());
}

// Over the edge of its window, where no row is drawn, as a player's pointer may well be.
TEST(Shell, TheWheelScrollsTheListUnderThePointerAndZoomsTheTownElsewhere)
{
    Driver game({.start = Start::Developed});
    const Node& map = *game.find("townMap");
    const double zoom = map.scaleX();
    // A way to open a list, the list's name, and the distance that one notch of the wheel scrolls
    // it.
    struct Case {
        std::function<void()> open;
        std::string_view list;
        double row;
    };
    const Case cases[] = {
        {[&] { game.click("rankButton"); }, "playerList", 62},
        {[&] { openMenuEntry(game, "animalsButton"); }, "manageGrid", 91},
        {[&] { game.click("questButton"); }, "questList", 82},
        {[&] { openMenuEntry(game, "collectionButton"), game.click("kindButton"); }, "kindList", 50},
        {[&] { openContestEntry(game); }, "contestList", 92},
    };
    for (const auto& [open, name, row] : cases) {
        open();
        const auto& list = dynamic_cast<const ScrollSprite&>(*game.find(name));
        const Rect window = list.stageBounds();
        // Picks a point one unit inside the middle of a long side. A window 400 wide and 300 high
        // at (20, 100) gives (220, 101); one that is 300 wide and 400 high gives (21, 300).
        const Point edge = window.width > window.height ? Point{window.centre().x, window.y + 1}
                                                        : Point{window.x + 1, window.centre().y};
        // One notch moves the list by one row, so playerList goes to about -62. The list eases
        // there, hence the wait and the tolerance of 2.
        game.wheel(edge, -1);
        game.wait(1);
        EXPECT_NEAR(list.spPos(), -row, 2) << name;
        // Far more notches than the list has rows: it must stop exactly at its end, and at 0 on
        // the way back.
        game.wheel(edge, -500);
        game.wait(3);
        EXPECT_EQ(list.spPos(), list.dragMin()) << name;
        game.wheel(edge, 500);
        game.wait(3);
        EXPECT_EQ(list.spPos(), 0) << name;
        // The wheel must have gone to the list alone, with the town behind it keeping its zoom.
        EXPECT_EQ(map.scaleX(), zoom) << name;
        // Closes what this case opened, so that the next one starts from the town and the last
        // wheel below meets the bare map.
        game.findWayOut();
    }

    game.wheel(kStageCentre, -1);
    EXPECT_LT(map.scaleX(), zoom);
}

} // namespace
} // namespace mirrowen::test
