// The help, from each button that leads to it.
#include "game/main/Const.h"
#include "game/ui/PopHelpObj.h"
#include "game/util/ScrollSprite.h"
#include "support/CageVisit.h"
#include "support/GrowthPlay.h"
#include "support/TownPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The help has to be open, since the list is looked up by name in the current stage and used at
// once.
ScrollSprite& helpList(const Driver& game)
{
    return dynamic_cast<ScrollSprite&>(*game.find("helpList"));
}

// The keys of the unfolded topics, in the order of the list. An empty result means that every
// topic is folded.
std::vector<std::string> openTopics(const Driver& game)
{
    std::vector<std::string> keys;
    for (const auto& item : helpList(game).items())
        if (const auto& row = dynamic_cast<const PopHelpObj&>(*item); row.isOpen())
            keys.emplace_back(row.type());
    return keys;
}

// Opens the help from the window on top, checks it and closes it again, leaving that window open
// for the caller. The topic must be the only one unfolded.
void expectHelpOn(Driver& game, std::string_view topic, std::string_view button = "helpButton")
{
    SCOPED_TRACE(topic);
    game.click(button);
    // Gives the list time to unfold the topic and scroll to it before anything is measured.
    game.wait(0.5);
    ASSERT_THAT(openTopics(game), ElementsAre(topic));
    const Rect text = game.find("helpBody")->stageBounds();
    const Rect window = helpList(game).stageBounds();
    // The whole text must lie inside the list's window. Being unfolded is not enough if the player
    // would have to scroll to it.
    EXPECT_TRUE(text.y > window.y && text.bottom() < window.bottom());
    game.click("closeButton");
    EXPECT_FALSE(game.isOpen("PopHelp"));
}

TEST(Help, EachHelpButtonOpensItsOwnTopic)
{
    Driver game({.start = Start::Developed});
    // Spelling out the first pair fixes the type for the rest of the list.
    for (const auto& [plot, topic] : {std::pair{"F6", "anicage"}, {"E0", "makefeed"}, {"D0", "deco"}}) {
        tapPlot(game, plot);
        expectHelpOn(game, topic);
        game.click("closeButton");
    }
    for (const auto& [button, topic] :
         {std::pair{"rankButton", "rank"}, {"likeButton", "like"}, {"heartButton", "fri"}}) {
        game.click(button);
        expectHelpOn(game, topic);
        game.click("closeButton");
    }
    for (const auto& [entry, topic] : {std::pair{"parkButton", "park"}, {"contestButton", "contest"}}) {
        openMenuEntry(game, entry);
        expectHelpOn(game, topic);
        game.click("closeButton");
    }
    openMenuEntry(game, "animalsButton");
    expectHelpOn(game, "amgr");
    // The same window stays open, so the help has to follow the tab and not just the window.
    game.click("itemTab");
    expectHelpOn(game, "imgr");
    game.click("closeButton");

    enterCage(game, 1);
    openEvolution(game, "ABL01");
    expectHelpOn(game, "evol");
    game.click("closeButton");
    // The friend button is in the town, so the cage has to be left before the visit.
    game.click("backButton");
    game.awaitScreen("town");

    game.click("friendButton");
    game.awaitScreen("fritown");
    expectHelpOn(game, "fri", "visitHelpButton");
}

// The parameter is the language the game runs in.
class HelpIn : public testing::TestWithParam<const char*> {};

TEST_P(HelpIn, TapsFoldTopicsAndDragsScroll)
{
    Driver game({.start = Start::Developed, .lang = GetParam()});
    game.click("settingsButton");
    game.click("helpButton");
    // The help takes the place of the settings instead of lying on top of them.
    EXPECT_THAT(game.state().popups, ElementsAre("PopHelp"));
    ScrollSprite& list = helpList(game);
    ASSERT_EQ(list.items().size(), 16U);
    // A drag of 100 upwards has to move the list and must not count as a tap on the row under the
    // finger.
    game.drag({240, 600}, {240, 500});
    EXPECT_LT(list.spPos(), -50);
    EXPECT_THAT(openTopics(game), IsEmpty());
    // The list may glide on after the drag. It has to be at rest before its position is set by
    // hand.
    game.wait(2);

    for (const auto& row : list.items()) {
        // Brings the row to the top, or as near as the end of the list allows: a row at 900 asks
        // for -900, but gets -700 if that is the limit. It is worked out anew for each row because
        // every unfolded topic pushes the later ones down.
        list.setSpPos(std::max(-row->y(), list.dragMin()));
        game.waitFrames(1);
        game.tap(row->localToStage({200, 25}));
        game.waitFrames(1);
        // Checked after each topic, so that a text too long in one language shows up at the row
        // that has it.
        EXPECT_THAT(game.overflowingTexts(), IsEmpty());
    }
    // All of them are open at once, so unfolding one topic does not fold the others when the
    // player taps.
    EXPECT_EQ(openTopics(game).size(), 16U);
    // Each row has to start where the one before it ends, without a gap or an overlap, even with
    // all the texts unfolded.
    for (std::size_t i = 1; i < list.items().size(); ++i)
        EXPECT_NEAR(list.items()[i]->y(), list.items()[i - 1]->bounds().bottom(), 0.01);

    game.click("closeButton");
    game.game().showCustomPopup(Const::POPUP_HELP);
    EXPECT_THAT(openTopics(game), IsEmpty());
    // The reference from before the closing is used again, so the window has to keep its list
    // between openings while folding its topics and returning to the top.
    EXPECT_EQ(list.spPos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Help, HelpIn, testing::Values("ko", "en", "ja"));

} // namespace
} // namespace mirrowen::test
