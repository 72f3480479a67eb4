// Visiting other players' towns.
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownData.h"
#include "game/objects/town/TownObj.h"
#include "game/screens/InTown.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works from the player's own town as well as from a visited one. The extra quarter of a second
// lets the map finish zooming in.
void visitNextTown(Driver& game)
{
    game.click("friendButton");
    game.awaitScreen("fritown");
    game.wait(0.25);
}

// The plots whose bubbles ask for help.
std::vector<TownPtr> needyCages(const Driver& game)
{
    std::vector<TownPtr> cages;
    // A plot with a heart waiting can have a bubble too, but not one that asks for help, so it is
    // left out. Plots are named by type and index, as in "F6".
    for (const TownPtr& plot : FriMgr::getInstance().getTownDataAll())
        if (hasBubble(game, fmt::format("{}{}", plot->type, plot->type_idx)) && !plot->heartWaits())
            cages.push_back(plot);
    return cages;
}

TEST(FriendTown, AVisitorHelpsTwoCagesAndIsPaidForEach)
{
    Driver game({.start = Start::Developed});
    // Set before the visit, because the draw for the bubbles takes place on arrival.
    game.random.always(0.3); // help bubbles rather than the video's, and gold for helping
    visitNextTown(game);
    const auto before = game.state();
    const std::vector<TownPtr> cages = needyCages(game);
    // Stops the test here if there are fewer, since both cages are used by index below.
    ASSERT_EQ(cages.size(), 2U);
    const std::string first = fmt::format("F{}", cages[0]->type_idx);
    game.requests();

    tapBubble(game, first);
    game.random.always(0.7); // feed
    tapBubble(game, fmt::format("F{}", cages[1]->type_idx));
    EXPECT_THAT(game.requestFlags(), ElementsAre("send_heart", "send_heart"));
    // Each reward is drawn at the moment of helping: the first cage paid 100 gold at 0.3, the
    // second 100 feed at 0.7.
    EXPECT_EQ(game.state().gold, before.gold + 100);
    EXPECT_EQ(game.state().feed, before.feed + 100);
    EXPECT_EQ(cages[0]->help, SaveMgr::getInstance().getCustno());

    tapBubble(game, first); // now the visitor's own photo
    tapPlot(game, first);
    // None of these taps may send a request or open a window: a cage is paid for once, and a
    // visitor cannot use the host's plots.
    tapPlot(game, "S0");
    EXPECT_THAT(game.requestFlags(), IsEmpty());
    EXPECT_THAT(game.state().popups, IsEmpty());
}

TEST(FriendTown, OneBubbleOffersAVideoForHearts)
{
    Driver game({.start = Start::Developed});
    const auto hearts = game.state().heart;
    game.random.always(0.01); // every cage would offer it
    visitNextTown(game);
    const auto isOffer = [](const StageDriver::Entry& entry) { return entry.node->frameName() == "popIcon0011"; };
    // The draw favours the offer for each cage, so a single one shows that there is a limit per
    // town.
    ASSERT_EQ(std::ranges::count_if(game.tree(), isOffer), 1);
    // The icon sits two levels below its plot. The cast to a reference throws if that nesting ever
    // changes, rather than reading the wrong object.
    const TownData& cage = *dynamic_cast<TownObj&>(*game.find("popIcon0011")->parent()->parent()).townData();

    tapBubble(game, fmt::format("F{}", cage.type_idx));
    EXPECT_EQ(game.state().message, "ready_video_h");
    // The offer is used up by the tap itself, before the video has been watched.
    EXPECT_FALSE(game.find("popIcon0011"));
    game.click("messageOk");
    game.watchVideo();
    EXPECT_EQ(game.state().message, "ad_reward_h");
    game.click("messageOk");
    EXPECT_GT(game.state().heart, hearts);

    game.click("homeButton");
    game.awaitScreen("town");
    EXPECT_EQ(game.find("heartCount")->shownText(), std::to_string(game.state().heart));
}

TEST(FriendTown, AVisitorLikesUnlikesMovesOnAndGoesHome)
{
    Driver game({.start = Start::Developed});
    // A reference to the one manager, so it describes whichever town is being visited at the time.
    const FriMgr& visited = FriMgr::getInstance();
    // Moves on until a town turns up that the player does not like yet. Otherwise the first tap on
    // the button would take a like away instead of adding one.
    do {
        visitNextTown(game);
    } while (BoardMgr::getInstance().isFavList(visited.custno()));
    EXPECT_EQ(game.find("townName")->shownText(), visited.nick());
    EXPECT_NEAR(game.find("townMap")->scaleX(), 1, 0.001) << "it has zoomed in";

    for (const bool liking : {true, false}) {
        game.click("likeTownButton");
        EXPECT_EQ(game.state().message, liking ? "add_fav" : "remove_fav");
        game.click("messageOk");
        EXPECT_EQ(BoardMgr::getInstance().isFavList(visited.custno()), liking);
        EXPECT_EQ(game.find("likeTownButton")->filtered(), liking);
        // The host's own number does not change during the visit. The player's like is added on
        // top for display, so 12 reads 13 while liked and 12 again afterwards.
        EXPECT_EQ(game.find("likeCount")->shownText(), std::to_string(visited.likepoint() + (liking ? 1 : 0)));
    }

    // A draw from the top bar's shop ends in these calls, while the player's own town is released.
    DataMgr::getInstance().setHeart(7);
    game.game().getScreen<InTown>().updateHeart();
    game.game().getScreen<InTown>().updateFreeMark();

    // A copy, because the next visit changes what the manager returns.
    const std::string firstHost = visited.custno();
    visitNextTown(game);
    EXPECT_NE(visited.custno(), firstHost);
    EXPECT_EQ(game.find("townName")->shownText(), visited.nick());

    game.click("homeButton");
    game.awaitScreen("town");
    // The 7 set during the visit reaches the player's own top bar, which pads a single digit with
    // a zero.
    EXPECT_EQ(game.find("heartCount")->shownText(), "07");
}

} // namespace
} // namespace mirrowen::test
