/*
 * Shows a quest's toast on request, then looks through the quest popup and its tabs.
 */
#include "game/gameManager/QuestMgr.h"
#include "game/main/Const.h"
#include "support/Tour.h"

namespace mirrowen::test {
namespace {

const Tour::Leg kLeg("quests", [](Tour& tour, Driver& game) {
    const auto toastGone = [&] { return !game.isOpen("TopRewardPop"); };
    // Earlier toasts open under the same popup name, so unless they are gone first, the look could
    // show one of them instead of this quest's.
    game.await("earlier toasts", toastGone, 60);
    game.game().showCustomPopup(
        Const::POPUP_REWARD_POP,
        QuestMgr::getInstance().getQuestData(QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_CONTEST_SLAM));
    game.wait(0.5);
    tour.look("TopRewardPop");
    game.await("the toast", toastGone);

    game.click("questButton");
    tour.look("PopQuest");
    game.drag({200, 680}, {200, 240});
    game.wait(2);
    tour.look("PopQuest-end");
    game.click("questAnimalTab");
    tour.look("PopQuest-animals");
    game.click("questTownTab");
    game.click("closeButton");
});

} // namespace
} // namespace mirrowen::test
