// The player's own town: looking round it, collecting from it, rearranging it, and what greets the first entry.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/objects/town/BuildingLook.h"
#include "game/screens/InTown.h"
#include "game/util/QorUtil.h"
#include "support/AnotherRun.h"
#include "support/TownPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr double kHour = 3600;

// Maps the node's own origin to the stage, so the answer moves with the map's drag and zoom, which
// position() alone would leave out. The node must exist, because the result of the search is
// dereferenced at once.
Point placeOf(const Driver& game, std::string_view node)
{
    return game.find(node)->localToStage({});
}

// Compares each axis to within a hundredth of a unit, since stage places come out of scaling and
// shifting in floating point.
void expectAt(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01);
    EXPECT_NEAR(actual.y, expected.y, 0.01);
}

// Two fingers on either side of a point, going from one distance apart to another.
void pinch(Driver& game, Point centre, double fromSpan, double toSpan)
{
    // Both fingers stay the same distance from the centre, so their midpoint never moves and only
    // the span changes. The zoom asked for is toSpan / fromSpan: 80 to 100 asks for 1.25 times.
    game.down(1, centre - Point{fromSpan / 2, 0});
    game.down(2, centre + Point{fromSpan / 2, 0});
    game.waitFrames(1);
    game.move(1, centre - Point{toSpan / 2, 0});
    game.move(2, centre + Point{toSpan / 2, 0});
    game.waitFrames(1);
    game.up(2);
    game.waitFrames(1);
    game.up(1);
    game.waitFrames(1);
}

// Walks the whole tree and counts exact name matches, for marks that many plots carry under one
// name, where find() would give a single node.
std::size_t countShown(const Driver& game, std::string_view name)
{
    return std::ranges::count(game.tree(), name, [](const auto& entry) { return entry.node->name(); });
}

TEST(Town, TheMapIsDraggedPinchedAndWheeledWithinItsGround)
{
    Driver game({.start = Start::Developed});
    const Node& map = *game.find("townMap");
    const Node& ground = *game.find("townBg0000");
    // Emptied here so that the check after the gestures can tell that none of them chose a plot.
    TownMgr::getInstance().nowTownData.reset();
    expectAt(placeOf(game, "plotS0"), {260, 195});

    // The move that passes the threshold only starts the drag.
    const Point cage = placeOf(game, "plotF0");
    game.down(1, cage);
    // Both steps are measured from the starting point, not from each other. The first, 10 up, is
    // used up in starting the drag, so the map moves only by the rest: (-30, -50) less (0, -10) is
    // (-30, -40).
    for (const Point step : {Point{0, -10}, Point{-30, -50}}) {
        game.move(1, cage + step);
        game.waitFrames(1);
    }
    game.up(1);
    expectAt(placeOf(game, "plotF0"), cage + Point{-30, -40});

    // The pinch is centred on the plot itself, so a zoom about the fingers' midpoint must leave
    // the plot where it is while the scale changes.
    const Point between = placeOf(game, "plotF0");
    pinch(game, between, 80, 100);
    EXPECT_DOUBLE_EQ(map.scaleX(), 1.25);
    expectAt(placeOf(game, "plotF0"), between);
    EXPECT_FALSE(TownMgr::getInstance().nowTownData) << "neither the drag nor the pinch was a tap";

    // This asks for 300 / 80 = 3.75 times on top of 1.25, far beyond the upper limit, so the scale
    // must stop at 1.5.
    pinch(game, between, 80, 300);
    EXPECT_DOUBLE_EQ(map.scaleX(), 1.5);
    game.wheel(between, -1);
    EXPECT_LT(map.scaleX(), 1.5);
    expectAt(placeOf(game, "plotF0"), between);
    // Far more zooming out than there is room for: it must stop when the ground is exactly as wide
    // as the stage, with no gap at the left or the top.
    game.wheel(between, -40);
    EXPECT_NEAR(ground.stageBounds().width, kStageWidth, 0.01);
    expectAt({ground.stageBounds().x, ground.stageBounds().y}, {0, 0});

    // After zooming in again, each drag pulls the map 300 left and 450 up. Repeating it runs the
    // map into its far corner, where the ground's right and bottom edges must stay on the stage's.
    game.wheel(between, 8);
    for (int i = 0; i < 5; ++i)
        game.drag({400, 650}, {100, 200});
    expectAt({ground.stageBounds().right(), ground.stageBounds().bottom()}, {kStageWidth, kStageHeight});

    const TownPtr middleCage = TownMgr::getInstance().getFarmDataAll()[3];
    // The short wait lets the map finish moving before the plot's place is read. The tap that
    // follows must then choose the very same cage object.
    game.game().getScreen<InTown>().moveTownPos(middleCage);
    game.wait(0.25);
    expectAt(placeOf(game, "plotF3"), kStageCentre);
    tapPlot(game, "F3");
    EXPECT_EQ(TownMgr::getInstance().nowFarm, middleCage);
}

TEST(Town, BubblesPayGoldFeedRubiesAndHearts)
{
    Driver game({.start = Start::Developed});
    const auto tester = game.state();
    game.skip(13 * kHour);
    // Forgets what was played before the bubbles rise, so the count below covers only this wait.
    game.forgetSounds();
    game.wait(1.1);
    EXPECT_EQ(std::ranges::count(game.audio.played(), "SOUND_POP_OPEN"), 1) << "one sound for all the bubbles";
    EXPECT_FALSE(hasBubble(game, "F4") || hasBubble(game, "F6") || hasBubble(game, "P0")) << "nothing waits there";
    // Called only to clear the requests gathered so far, so that the empty list checked below
    // speaks for the next three collections alone.
    game.requests();

    const TownMgr& town = TownMgr::getInstance();
    // After thirteen hours the cage's animals are expected to have reached their limits, so the
    // sum adds each one's maximum for its level and needs no hourly rate.
    std::int64_t gold = tester.gold;
    for (const AnimalPtr& animal : AnimalMgr::getInstance().getFarmAnimalData(town.getFarmDataAll()[0]->idx))
        gold += AnimalMgr::getInstance().getAnimalMaxGold(animal->lv());
    tapBubble(game, "F0");
    EXPECT_EQ(game.state().gold, gold);

    tapBubble(game, "D0");
    tapBubble(game, "D1");
    gold += FreeMgr::getReward(0, town.getDecoExData()[0]->lv());
    const std::int64_t feed = tester.feed + FreeMgr::getReward(1, town.getDecoExData()[1]->lv());
    EXPECT_EQ(game.find("goldCount")->shownText(), std::to_string(gold));
    EXPECT_EQ(game.find("feedCount")->shownText(), std::to_string(feed));
    EXPECT_THAT(game.requestFlags(), IsEmpty()) << "gold and feed are the device's";

    // Rubies need the server. With the connection down the tap brings a message and no ruby, and
    // the bubble must come back so that the same reward can be collected once the connection
    // returns.
    game.net(Net::Down);
    tapBubble(game, "D2");
    game.net(Net::Ok);
    game.click("messageOk");
    EXPECT_EQ(game.state().ruby, tester.ruby);
    tapBubble(game, "D2"); // it has risen again
    const std::int64_t ruby = tester.ruby + FreeMgr::getReward(FreeMgr::FREE_RUBY, town.getRubyDecoData()->lv());
    EXPECT_EQ(game.find("rubyCount")->shownText(), std::to_string(ruby));

    EXPECT_THAT(game.http.urls, Contains(HasSubstr(town.getFarmDataAll()[7]->help + ".img")));
    tapBubble(game, "F7");
    EXPECT_EQ(game.find("heartCount")->shownText(), std::to_string(tester.heart + 1));

    // Logging in again makes the amounts come from what was saved. The wait gives bubbles time to
    // rise, and the untouched F1 and D3 show that they do, so the missing ones were really
    // collected.
    logInAgain(game);
    game.wait(1.1);
    const auto later = game.state();
    EXPECT_EQ(std::tie(later.gold, later.feed, later.ruby), std::tie(gold, feed, ruby));
    EXPECT_EQ(later.heart, tester.heart + 1);
    for (const char* collected : {"F0", "D0", "D1", "D2"})
        EXPECT_FALSE(hasBubble(game, collected)) << collected;
    EXPECT_TRUE(hasBubble(game, "F1") && hasBubble(game, "D3"));
    EXPECT_FALSE(town.getFarmDataAll()[7]->heartWaits());

    game.wheel(kStageCentre, -20);
    EXPECT_LE(game.stats().drawCalls, 40U) << "with the whole town in view";
}

TEST(Town, TwoOpenPlotsSwapPlacesForGood)
{
    Driver game({.start = Start::Developed, .account = {.townLevel = 6}});
    // Reads the place within the parent, which dragging or zooming the map does not alter, so the
    // two cells can be compared before and after the swap and across logins.
    const auto cellOf = [](std::string_view plot, const Driver& driver) { return driver.find(plot)->position(); };
    const Point cage = cellOf("plotF0", game);
    const Point deco = cellOf("plotD0", game);
    EXPECT_TRUE(game.find("millLock0000"));
    game.skip(4 * kHour);
    game.wait(1.1);
    EXPECT_TRUE(hasBubble(game, "F0"));
    game.requests();

    openMenuEntry(game, "moveButton");
    // Waits as long as the bubbles took to rise before, so their absence shows that move mode
    // holds them back.
    game.wait(1.1);
    EXPECT_FALSE(game.find("bubble") || game.find("moveButton"));
    EXPECT_EQ(countShown(game, "selectMark"), 7U) << "five cages and two decorations are open";
    for (const char* fixed : {"S0", "E0", "D2"})
        tapPlot(game, fixed);
    EXPECT_THAT(game.state().popups, IsEmpty());

    // The second tap on the chosen plot must neither drop the choice nor send anything: of the
    // seven open plots, the six others are still offered for the swap.
    tapPlot(game, "F0");
    tapPlot(game, "F0");
    EXPECT_EQ(countShown(game, "changeMark"), 6U);
    EXPECT_THAT(game.requestFlags(), IsEmpty());

    // The failed swap with F1 must keep F0 chosen and move nothing. Tapping D0 straight afterwards
    // then completes the swap, and D0 landing in F0's first cell shows that F0 had not already
    // moved to F1's.
    game.net(Net::Down);
    tapPlot(game, "F1");
    game.net(Net::Ok);
    game.click("messageOk");
    tapPlot(game, "D0");
    EXPECT_EQ(cellOf("plotF0", game), deco);
    EXPECT_EQ(cellOf("plotD0", game), cage);
    // The swap changes the plots' y, so their parent's children have to be put in order of y
    // again.
    EXPECT_TRUE(std::ranges::is_sorted(game.find("plotF0")->parent()->children(), {}, &Node::y));
    EXPECT_FALSE(game.find("changeMark"));
    game.wait(1.1);
    EXPECT_TRUE(hasBubble(game, "F0"));

    logInAgain(game);
    EXPECT_EQ(cellOf("plotF0", game), deco);
    EXPECT_EQ(cellOf("plotD0", game), cage);
}

TEST(Town, TheMenuIgnoresTapsWhileItUnfoldsAndItsEntriesEndMoveMode)
{
    Driver game({.start = Start::Developed});
    const InTown& town = game.game().getScreen<InTown>();
    EXPECT_TRUE(game.find("shopFreeMark"));

    // The second menu tap and the tap on the move button both come before the menu has unfolded.
    // Had either counted, the menu would have folded again or move mode would have begun.
    game.tap("menuButton");
    game.tap("menuButton");
    game.waitFrames(1);
    game.tap("moveButton");
    game.wait(0.2);
    EXPECT_EQ(town.getMoveMode(), InTown::MOVE_NONE);
    EXPECT_EQ(game.find("animalsButton")->stageBounds(), (Rect{381, 623, 80, 80}));

    // The same entry switches move mode on and off. The loop ends with it on, so that opening the
    // animals entry has a mode to end.
    for (const auto expected : {InTown::MOVE_SELECT, InTown::MOVE_NONE, InTown::MOVE_SELECT}) {
        openMenuEntry(game, "moveButton");
        EXPECT_EQ(town.getMoveMode(), expected);
    }
    openMenuEntry(game, "animalsButton");
    EXPECT_EQ(town.getMoveMode(), InTown::MOVE_NONE);
    EXPECT_TRUE(game.isOpen("PopAnimalInfo"));
    EXPECT_FALSE(game.find("cameraButton")) << "the bar's second row makes way for a popup";
}

TEST(Town, AMillCatchesUpAfterARestart)
{
    const TempFolder data;
    // The first game runs apart from this one, so only the data folder can carry the started mill
    // over and nothing is left in the managers' memory.
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        ASSERT_TRUE(FeedMgr::getInstance().makeFeed(0));
    });

    Driver game({.data = data.path()});
    // The hour passes before the town is entered, so the feed must be worked out on entry. Only
    // mill 0 was started, which is why E1 shows no bubble.
    game.skip(kHour);
    game.enterTown();
    const std::int64_t before = game.state().feed;
    EXPECT_FALSE(hasBubble(game, "E1"));
    tapBubble(game, "E0");

    const TownMgr& town = TownMgr::getInstance();
    EXPECT_EQ(game.state().feed - before,
              TownMgr::withBonus(FeedMgr::FEED_CHARGE_AMOUNT[town.getMill(0)->lv()], town.plusF()));
    EXPECT_FALSE(hasBubble(game, "E0"));
}

TEST(Town, NoticesAndAttendanceComeOnceForEachAccount)
{
    const std::vector<server::Notice> notices{
        {.type = "notice_new", .textKorean = "첫째", .textOther = "First"},
        {.type = "notice_new", .textKorean = "한국어로만"},
        {.type = "notice_new", .textOther = "For a later game", .minVersion = 99'000'000},
        {.type = "notice_new", .textOther = "Second"},
        {.type = "share_evt", .textOther = "Share!"},
    };
    Driver game({.start = Start::Developed, .lang = "ja", .config = {.notices = notices}});
    const auto expectGreeting = [&] {
        for (const char* text : {"First", "Second"}) {
            EXPECT_TRUE(game.findByText(text)) << text;
            game.click("messageOk");
        }
        // Two OKs leave no message, so the Korean-only notice, the one for a higher version and
        // the share event were all passed over as messages.
        EXPECT_EQ(game.state().message, "");
        EXPECT_THAT(game.requestFlags(), Contains("attend").Times(1));
        EXPECT_TRUE(AnimalMgr::getInstance().isCollectLoaded());
    };
    expectGreeting();
    EXPECT_TRUE(game.find("shareEventBadge"));

    logInAgain(game);
    EXPECT_EQ(game.state().message, "");
    EXPECT_THAT(game.requestFlags(), Not(Contains("attend")));

    // With both local stores cleared, the next login counts as a new account, so the same notices
    // and the attendance must come again.
    SaveMgr::getInstance().resetAllLocal();
    SaveMgr::getInstance().resetCustnoLocal();
    logInAgain(game);
    expectGreeting();
}

TEST(Town, GiftsAreOfferedInTurnAndGivenOnce)
{
    const std::vector<server::Notice> notices{
        {.type = "sp_item_1", .textOther = "An item for you", .data = "Y"},
        {.type = "sp_anim_1", .textOther = "Withdrawn", .data = "N"},
        {.type = "sp_anim_1", .textOther = "An animal for you", .data = "Y"},
    };
    Driver game({.start = Start::Developed, .config = {.notices = notices}});
    const auto owned = [] {
        return std::pair(AnimalMgr::getInstance().getAnimalNum(), ItemMgr::getInstance().getItemDataAll().size());
    };
    const auto [animals, items] = owned();

    // The animal is offered first although the item stands first in the list, and the entry marked
    // "N" is not offered. Each reveal has to be closed before the next offer is awaited.
    for (const char* offer : {"An animal for you", "An item for you"}) {
        game.await(offer, [&] { return game.findByText(offer); });
        game.click("messageOk");
        EXPECT_EQ(game.state().message, "") << "nothing covers the gift while it is revealed";
        game.click("revealOk");
    }
    EXPECT_EQ(game.state().message, "");

    // Exactly one more of each after a new login shows that the gifts were saved and not given a
    // second time.
    logInAgain(game);
    EXPECT_EQ(owned(), std::pair(animals + 1, items + 1));
}

TEST(Town, TheCamerasPictureShowsTheTownWithoutTheBar)
{
    Driver game({.start = Start::Developed});
    // The screen and both points are taken while the bar is still in place, to compare the same
    // pixels with the picture later.
    const Bitmap screen = QorUtil::StageCapture();
    const Point badge = game.find("townLevelButton")->stageBounds().centre();
    const Point menu = game.find("menuButton")->stageBounds().centre();
    game.click("cameraButton");
    game.click("saveButton");
    ASSERT_EQ(game.desktop.pictures.size(), 1U);
    const auto picture = Bitmap::decode(game.desktop.pictures.begin()->second);
    ASSERT_TRUE(picture);

    const auto asOnScreen = [&](Point point) {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        return picture->at(x, y) == screen.at(x, y);
    };
    // The menu pixel is the control: since it matches, the two images line up, and the difference
    // at the badge comes from the bar being left out.
    EXPECT_TRUE(asOnScreen(menu));
    EXPECT_FALSE(asOnScreen(badge));
    EXPECT_TRUE(game.find("townLevelButton")) << "the bar is back";
    EXPECT_FALSE(game.find("topTitleMark0001"));
}

TEST(Town, TheTopBarCountsToTheNewestAmountAndFillsItsBadge)
{
    Driver game({.start = Start::Developed, .account = {.townLevel = 3}});
    DataMgr& player = DataMgr::getInstance();
    const auto shownGold = [&] { return std::stoll(std::string(game.find("goldCount")->shownText())); };

    player.setUserGold(600'000, true);
    game.waitFrames(3);
    EXPECT_GT(shownGold(), 500'000);
    EXPECT_LT(shownGold(), 600'000);
    // Sets a new amount while the label is still counting towards 600,000. The earlier count must
    // not write over the 7 afterwards.
    player.setUserGold(7);
    player.incUserFeed(1);
    game.wait(0.3);
    EXPECT_EQ(shownGold(), 7) << "the overtaken count has stopped";

    const Node& fill = *game.find("townLevelFill");
    player.setTownExp(50);
    player.incTownExp(50); // half way from level 3 to level 4
    EXPECT_EQ(game.find("townLevel")->shownText(), "3");
    EXPECT_EQ(fill.clipRect(), (Rect{0, 34, 40, 19}));
}

TEST(Town, ABuildingsLookFollowsItsKindAndLevel)
{
    // Level 0 gives "N" whatever the area, and only the F kind takes its animation from the area.
    // The decorations at levels 4, 5, 9 and 10 pin the steps where the look changes: D4 at 4 ends
    // in 0, D5 at 5 in 1, D8 at 10 in 2. D2 already changes at level 2. An unknown kind keeps
    // "townAni" with no animation.
    const struct {
        const char* type;
        int lv;
        const char* area;
        std::string_view armature;
        std::string_view animation;
    } cases[] = {
        {"F0", 0, "H", "townAni", "N"},   {"F0", 1, "S", "townAni", "S1"},   {"F0", 20, "W", "townAni", "W4"},
        {"D2", 1, "R", "townAni", "D20"}, {"D2", 2, "R", "townAni", "D21"},  {"D4", 4, "F", "townAni", "D40"},
        {"D5", 5, "G", "townAni", "D51"}, {"D8", 10, "F", "townAni", "D82"}, {"D0", 4, "G", "decoAniA", "a1"},
        {"D6", 9, "F", "decoAniD", "a2"}, {"D7", 10, "G", "decoAniE", "a3"}, {"E1", 3, "", "feed1Ani", "a1"},
        {"X0", 1, "", "townAni", ""},
    };
    for (const auto& [type, lv, area, armature, animation] : cases) {
        TownRow row;
        row.town_type = type;
        row.lv = lv;
        row.area = area;
        const BuildingLook look = BuildingLook::of(TownData(row));
        EXPECT_EQ(look.armature, armature) << type << " at level " << lv;
        EXPECT_EQ(look.animation, animation) << type << " at level " << lv;
    }
}

} // namespace
} // namespace mirrowen::test
