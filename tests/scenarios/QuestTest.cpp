// The quest popup and the toast that announces a reached level.
#include "game/gameManager/QuestMgr.h"
#include "game/main/Const.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/TopRewardPop.h"
#include "game/util/ScrollSprite.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Plays the quest popup and the quest toast through a Driver that clicks, drags and waits, then
// checks the rows, the sounds, the requests and the account's state. A row's index in the scroll
// list is taken as the quest's number, so the tests can compare positions with the QuestMgr
// constants. The helpers look the list up afresh at each call, which means that the popup has to
// be open before a row is read. The toast test needs no popup and depends on exact waiting times
// instead.
QuestPtr townQuest(int type)
{
    return QuestMgr::getInstance().getQuestData(QuestMgr::QUEST_CATE_NORMAL, type);
}

void openQuests(Driver& game)
{
    game.click("questButton");
}

// The node is dereferenced at once, so the popup must be on the stage; a node of another type
// throws std::bad_cast.
ScrollSprite& list(const Driver& game)
{
    return dynamic_cast<ScrollSprite&>(*game.find("questList"));
}

// Scrolls to the row, and reads it.
std::string rowText(Driver& game, int index)
{
    const Node& row = *list(game).items().at(index);
    // The list sits at 0 when it shows its top and at the negative dragMin when it shows its end.
    // A row at y 500 asks for -500; with dragMin at -300 the max holds the list at -300, so a row
    // near the end does not pull it too far.
    list(game).setSpPos(std::max(list(game).dragMin(), -row.y()));
    game.wait(0.1);
    return std::string(row.shownText());
}

// The quests on show, from the top.
std::vector<int> order(const Driver& game)
{
    // The map sorts by height and keeps the index as its value. Visible rows 0 at y 164 and 2 at y
    // 0, with row 1 hidden, give {2, 0}. Hidden rows still advance the index, and two visible rows
    // at one height would count as one.
    std::map<double, int> byPlace;
    int index = 0;
    for (const auto& row : list(game).items()) {
        if (row->visible())
            byPlace[row->y()] = index;
        ++index;
    }
    std::vector<int> indexes;
    indexes.reserve(byPlace.size());
    for (const auto& [y, quest] : byPlace)
        indexes.push_back(quest);
    return indexes;
}

TEST(Quests, AClaimIsPaidOnceAndTheRowMovesDown)
{
    Driver game({.start = Start::Developed});
    openQuests(game);
    const std::int64_t rubies = game.state().ruby;
    const int claimedBefore = townQuest(QuestMgr::QUEST_TOWN_EX)->nowLv();
    // An assertion that stops the test, because front and back below need a list that is not
    // empty.
    ASSERT_EQ(order(game).size(), 11U);
    EXPECT_EQ(order(game).front(), QuestMgr::QUEST_TOWN_EX);
    EXPECT_EQ(order(game).back(), QuestMgr::QUEST_FARM_H_LV);
    EXPECT_THAT(rowText(game, QuestMgr::QUEST_FARM_H_LV), HasSubstr("20/20"));
    EXPECT_THAT(rowText(game, QuestMgr::QUEST_TOWN_EX), StartsWith("Town expansion Lv. 10\n"));
    EXPECT_TRUE(game.find("questTownTabMark"));

    // With the network down the claim ends in an error message and pays nothing. It must also stay
    // open, since the same button is used again below.
    game.net(Net::Down);
    game.click("questClaim0");
    EXPECT_EQ(game.state().message, "network_err_continue");
    game.click("messageOk");
    EXPECT_EQ(game.state().ruby, rubies);

    game.net(Net::Ok);
    game.click("questClaim0");
    EXPECT_EQ(game.state().ruby, rubies + 600);
    EXPECT_TRUE(game.heard(Sounds::SOUND_BUY));
    EXPECT_THAT(rowText(game, QuestMgr::QUEST_TOWN_EX), HasSubstr("20/25"));
    EXPECT_NE(order(game).front(), QuestMgr::QUEST_TOWN_EX);

    // Reading the requests also clears them, so the check after the next click sees just what that
    // click sent.
    game.requests();
    game.forgetSounds();
    game.click("questClaim0");
    EXPECT_THAT(game.requests(), IsEmpty());
    EXPECT_TRUE(game.heard(Sounds::kCommonSounds[SoundMgr::C_WARN]));

    // Going through the title and entering the town again shows that the claim lasted: one level
    // and 600 rubies more than at the start, neither lost nor paid twice.
    game.game().gotoIntro();
    game.awaitScreen("intro");
    EXPECT_FALSE(game.isOpen("PopQuest"));
    game.enterTown();
    EXPECT_EQ(townQuest(QuestMgr::QUEST_TOWN_EX)->nowLv(), claimedBefore + 1);
    EXPECT_EQ(game.state().ruby, rubies + 600);
}

TEST(Quests, TheTabIsKeptAndTheListFitsIt)
{
    Driver game({.start = Start::Developed});
    openQuests(game);
    // Kept for the end of the test, where the town's 11 rows come back after the 40 of the animal
    // tab.
    const double townEnd = list(game).dragMin();
    game.click("questAnimalTab");
    EXPECT_EQ(order(game).size(), 40U);
    EXPECT_THAT(rowText(game, order(game).front()), AllOf(HasSubstr("Collecting"), Not(HasSubstr("/"))));
    game.drag({200, 640}, {200, 260});
    game.wait(2);
    EXPECT_LT(list(game).spPos(), -300);

    game.click("closeButton");
    EXPECT_THAT(game.state().popups, IsEmpty());
    openQuests(game);
    EXPECT_EQ(order(game).size(), 40U);
    EXPECT_EQ(list(game).spPos(), 0);

    // The end of the animal list lies beyond the end of the town list, so the change of tab leaves
    // the position out of range. It needs time to come back, hence the wait and the tolerance of
    // 1.
    list(game).setSpPos(list(game).dragMin());
    game.click("questTownTab");
    game.wait(2);
    EXPECT_NEAR(list(game).spPos(), townEnd, 1) << "the shorter list eases back into view";
}

TEST(Quests, ToastsTakeTurnsAndNameTheLevelOfThatMoment)
{
    Driver game({.start = Start::Developed});
    const auto& toast = game.game().getCustomPopup<TopRewardPop>();
    // The developed town brings toasts of its own. They have to be over first, or they would shift
    // the times measured below.
    game.await(
        "the town's own toasts", [&] { return !toast.visible(); }, 60);
    const auto text = [&] { return std::string(game.find("questToastText")->shownText()); };
    const QuestPtr first = townQuest(QuestMgr::QUEST_TOWN_EX);
    const QuestPtr second = townQuest(QuestMgr::QUEST_ITEM_NUM);
    const QuestPtr third = townQuest(QuestMgr::QUEST_FEED_LV);

    game.game().showCustomPopup(Const::POPUP_REWARD_POP, first);
    game.game().showCustomPopup(Const::POPUP_REWARD_POP, second);
    // Changed while the second toast waits. Its text must read Lv. 9, one above this 8, which
    // shows that the text is made when the toast's turn comes and not when it is queued.
    second->setNowLv(8);
    // Counted from here, the toast still rests at -10 after 2.4 seconds and is leaving with the
    // first text at 2.7. The second text is up at 2.9, the third at 5.7, and at 8.5 nothing shows.
    game.wait(2.4);
    EXPECT_EQ(toast.y(), -10);
    game.wait(0.3);
    EXPECT_EQ(text(), first->questName() + " Achieve Quest!\nCheck your rewards ~");
    game.game().showCustomPopup(Const::POPUP_REWARD_POP, third); // while the first is leaving

    game.wait(0.2);
    EXPECT_THAT(text(), StartsWith("More items Lv. 9"));
    game.wait(2.8);
    EXPECT_THAT(text(), StartsWith(third->questName()));
    game.wait(2.8);
    EXPECT_FALSE(toast.visible());
}

} // namespace
} // namespace mirrowen::test
