/*
 * Turns plot names into nodes named "plot" plus the name, drags the map until such a node is
 * clear, and then taps it or its bubble. Taps are followed by a short wait, so a caller finds the
 * result settled.
 */
#include "support/TownPlay.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mirrowen::test {

namespace {

constexpr Rect kClearArea{100, 270, 280, 330};
constexpr double kLongestDrag = 130; // along either axis, to either side of the screen's middle
constexpr int kMostDrags = 12;
constexpr double kDragTime = 0.1;
constexpr double kSettleTime = 0.4;

Node& nodeOf(const Driver& game, std::string_view plot)
{
    Node* node = game.find(fmt::format("plot{}", plot));
    if (!node)
        throw std::runtime_error(fmt::format("no plot {} is on show", plot));
    return *node;
}

} // namespace

Node& bringIntoView(Driver& game, std::string_view plot)
{
    Node& node = nodeOf(game, plot);
    // The plot's place is read afresh after each drag. The loop gives up after kMostDrags, and the
    // node is answered even then.
    for (int drags = 0; drags < kMostDrags && !kClearArea.contains(node.localToStage({})); ++drags) {
        // Half the way goes to each side of the centre, so the whole drag covers the distance. A
        // plot 400 to the right wants -200, clamped to -130: the finger goes from 130 right of the
        // centre to 130 left of it, a drag of 260.
        const Point wanted = (kStageCentre - node.localToStage({})) * 0.5;
        const Point half{std::clamp(wanted.x, -kLongestDrag, kLongestDrag),
                         std::clamp(wanted.y, -kLongestDrag, kLongestDrag)};
        game.drag(kStageCentre - half, kStageCentre + half, kDragTime);
    }
    return node;
}

void tapPlot(Driver& game, std::string_view plot)
{
    game.tap(bringIntoView(game, plot).localToStage({}));
    game.wait(kSettleTime);
}

bool hasBubble(const Driver& game, std::string_view plot)
{
    return nodeOf(game, plot).childByName("bubble")->visible();
}

void tapBubble(Driver& game, std::string_view plot)
{
    const Node& node = bringIntoView(game, plot);
    // The bubble's bounds are read only after this wait, when it is visible.
    game.await(fmt::format("the bubble of {}", plot), [&] { return hasBubble(game, plot); });
    game.tap(node.childByName("bubble")->stageBounds().centre());
    game.wait(kSettleTime);
}

void openMenuEntry(Driver& game, std::string_view entry)
{
    // An entry that is already on show is clicked directly, so the menu may be open or closed
    // beforehand.
    if (!game.find(entry))
        game.click("menuButton");
    game.click(entry);
}

void logInAgain(Driver& game)
{
    game.game().gotoIntro();
    game.awaitScreen("intro");
    game.enterTown();
}

} // namespace mirrowen::test
