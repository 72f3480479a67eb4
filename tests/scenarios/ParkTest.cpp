// Walks in the park, and the rise of the town's level that their experience can bring.
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/Bone.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/main/Const.h"
#include "game/objects/PriceTag.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/objects/ani/ParkAnimalAni.h"
#include "game/ui/PopPark.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The amount is read from the tag itself, not from its text. A node of another type makes the cast
// throw.
std::int64_t price(const Driver& game)
{
    return dynamic_cast<PriceTag&>(*game.find("walkPrice")).amount();
}

// Null when nobody walks on the course in view, as a cast of a null pointer stays null. Tests
// check it before they follow it.
ParkAnimalAni* walker(const Driver& game)
{
    return dynamic_cast<ParkAnimalAni*>(game.find("parkAnimal"));
}

void sortBy(Driver& game, std::string_view order)
{
    game.click("orderButton");
    game.click(order);
}

TEST(Park, AWalkFromItsStartToItsRewardRaisesTheTown)
{
    Driver game({.start = Start::Developed});
    auto& player = DataMgr::getInstance();
    // One point short of level 21, so whatever experience the walk brings raises the town. Entry n
    // of the table is the experience at which level n + 1 begins.
    player.setTownExp(TownMgr::TOWN_NEED_EXP[20] - 1);
    tapPlot(game, "P0");
    game.requests();
    game.click("startButton");
    game.click("parkWalker");
    EXPECT_THAT(game.requests(), IsEmpty()) << "no animal is chosen, and none walks";

    const auto gold = game.state().gold;
    game.click("parkBox0");
    game.click("startButton");
    EXPECT_THAT(game.requestFlags(), ElementsAre("start_park"));
    // The price is paid at the start of the walk, and the tag then reads 0.
    EXPECT_EQ(game.state().gold, gold - 2880);
    EXPECT_EQ(price(game), 0);
    ASSERT_TRUE(walker(game));
    EXPECT_EQ(walker(game)->code(), "ASL01");
    EXPECT_EQ(walker(game)->aniType(), "move");

    // The second course has no walker of its own, and the animal that has just set out cannot be
    // sent there as well.
    game.click("course1");
    EXPECT_FALSE(walker(game));
    game.click("startButton");
    EXPECT_EQ(game.state().message, "park_limit_time");
    game.click("messageOk");

    game.click("closeButton");
    // After one minute the clock reads 01. A tap on the walker does not claim a reward before the
    // walk is done.
    game.skip(60);
    tapPlot(game, "P0");
    game.click("parkWalker");
    EXPECT_EQ(game.find("walkMinutes")->shownText(), "01");
    EXPECT_THAT(game.requests(), IsEmpty());

    game.skip(120);
    game.wait(0.6);
    // The walker stands instead of moving once its time is up, and the gift appears with it.
    EXPECT_EQ(walker(game)->aniType(), "d");
    EXPECT_TRUE(game.find("parkComplete0000") && game.find("parkAnimalPop0000"));
    const Rect gift = game.find("parkAnimalPop0000")->stageBounds();
    game.tap(Point{gift.centre().x, gift.y + 10}); // where it stands out of the scene
    game.wait(0.5);
    EXPECT_THAT(game.requestFlags(), Contains("get_park_reward"));
    EXPECT_EQ(game.state().message, "ret_park_msg");
    EXPECT_EQ(player.chkParkTime(0), DataMgr::kNoWalk);
    EXPECT_FALSE(walker(game));

    // The celebration of the new level waits behind the reward's message and comes once.
    game.click("messageOk");
    game.click("townUpOk");
    EXPECT_EQ(player.townLv(), 21);
    EXPECT_FALSE(game.isOpen("PopTownUp"));
}

TEST(Park, ThePriceFollowsTheSelectedBoxThroughASort)
{
    // One gold less than the 2880 that the dearest walk costs.
    Driver game({.start = Start::Developed, .account = {.gold = 2879}});
    tapPlot(game, "P0");
    sortBy(game, Const::ORDER_LEVEL_UP);
    game.click("parkBox0");
    EXPECT_EQ(price(game), 200);
    sortBy(game, Const::ORDER_LEVEL_DN);
    // The selection stays with the box and not with the animal. After the sort, box 0 holds the
    // highest level instead of the lowest, so the price goes from 200 to 2880.
    EXPECT_EQ(price(game), 2880);

    game.click("startButton");
    EXPECT_EQ(game.state().message, "not_enough_gold_charge");
    game.back();
    // Exactly the price is enough, and leaves 0.
    DataMgr::getInstance().setUserGold(2880);
    game.click("startButton");
    EXPECT_EQ(game.state().gold, 0);
    EXPECT_GT(DataMgr::getInstance().chkParkTime(0), 0);
}

TEST(Park, RubiesFreeAWalkerForASecondCourseAndTheBubbleStaysUntilBothHavePaid)
{
    Driver game({.start = Start::Developed});
    const auto rubies = game.state().ruby;
    tapPlot(game, "P0");
    game.click("parkBox0");
    game.click("startButton");
    // Paying rubies ends the animal's rest, so the same animal can set out on the second course
    // while its first walk still runs.
    game.click("endRestButton");
    EXPECT_EQ(game.state().message, "contest_remove_limit");
    game.click("messageOk");
    EXPECT_EQ(game.state().ruby, rubies - 2);
    EXPECT_FALSE(game.find("endRestButton"));
    EXPECT_GT(DataMgr::getInstance().chkParkTime(0), 0) << "ending the rest does not end the walk";

    game.click("course1");
    game.click("startButton");
    // After a new login the walks come from the account again, so both have to have been stored.
    logInAgain(game);
    game.wait(1.1);
    EXPECT_FALSE(hasBubble(game, "P0"));

    // Long enough for both walks to end.
    game.skip(600);
    // Course 1 is claimed first. The second round opens the park by its bubble again, which works
    // just while course 0 still has a reward waiting.
    for (const char* course : {"course1", "course0"}) {
        tapBubble(game, "P0");
        game.click(course);
        game.click("parkWalker");
        EXPECT_EQ(game.state().message, "ret_park_msg") << course;
        game.click("messageOk");
        game.click("closeButton");
        game.wait(1.1);
    }
    EXPECT_FALSE(hasBubble(game, "P0"));
}

TEST(Park, AWalkerThatThisGameDoesNotKnowHasAStandBy)
{
    Driver game({.start = Start::Developed});
    // An unknown code, an empty text, and a level that is no number. Each course still has to show
    // a walker.
    const std::array texts{"ASX99|35|9999", "", "ACH01|x"};
    for (int course = 0; course < std::ssize(texts); ++course)
        DataMgr::getInstance().startPark(course, texts[course], 100);
    tapPlot(game, "P0");
    // The second letter of a code gives the grade, so the stand-by for ASX99 has to be an S as
    // well.
    EXPECT_EQ(walker(game)->code()[1], 'S') << "of the same grade";
    // The unknown 9999 must not leave a picture of equipment anywhere inside the walker.
    EXPECT_TRUE(std::ranges::none_of(game.tree(), [&](const auto& entry) {
        return walker(game)->contains(*entry.node) && entry.node->frameName().starts_with("animalEqp");
    }));
    for (const auto* course : {"course1", "course2"}) {
        game.click(course);
        EXPECT_TRUE(walker(game));
    }
}

// Unlike a cage's, the walker's nose is lit wherever its art draws it: in the resting eyes of the tier that has it, and
// in every other state of the eyes.
TEST(Park, TheWalkersEyesFollowItsTierAndItsNoseIsAsDrawn)
{
    Driver game({.start = Start::Developed});
    for (const int level : {35, 65, 75}) {
        const int skin = AnimalRules::getStarFrame(level);
        SCOPED_TRACE(level);
        // Each pass puts a new walk on course 0. The window is closed at the end of the pass and
        // opened again here, so that it builds the walker anew.
        DataMgr::getInstance().startPark(0, fmt::format("AAW01|{}|-1", level), 100);
        tapPlot(game, "P0");
        ParkAnimalAni& rudolph = *walker(game);
        const AnimalBody& body = rudolph.body();
        const Bone& nose = body.childArmature("face").bone("nose");
        // The short wait lets the bones take up the new eyes before the nose is read. It counts as
        // lit when it has a picture and is not fully transparent.
        const auto lit = [&] {
            game.wait(0.1);
            return nose.picture() && nose.alpha() > 0;
        };
        EXPECT_EQ(body.eyes(), fmt::format("e{}", skin));
        // Of the tiers' resting eyes, those of tier 6 alone are expected to show the nose.
        EXPECT_EQ(lit(), skin == 6);
        for (const char* eyes : {"good", "sleep", "bad", "ang"}) {
            rudolph.eyeAni(eyes);
            EXPECT_EQ(body.eyes(), eyes);
            EXPECT_TRUE(lit()) << eyes;
        }
        // "return_good" leads back to the resting eyes of the tier, not to the ones called "good".
        rudolph.eyeAni("return_good");
        EXPECT_EQ(body.eyes(), fmt::format("e{}", skin));
        EXPECT_EQ(lit(), skin == 6);

        // The labels are sent by hand, so the blink is tested without waiting for the animation to
        // reach them: eye_sleep shuts the eyes and eye_d opens them to the tier's own.
        body.labelReached.emit("eye_sleep", "d");
        EXPECT_EQ(body.eyes(), "sleep");
        body.labelReached.emit("eye_d", "d");
        EXPECT_EQ(body.eyes(), fmt::format("e{}", skin));
        game.click("closeButton");
    }
}

TEST(Park, TheTutorialsWalkNeverReachesTheServer)
{
    Driver game({.start = Start::Developed});
    auto& park = game.game().getCustomPopup<PopPark>();
    tapPlot(game, "P0");
    game.requests();
    const auto gold = game.state().gold;
    const auto exp = DataMgr::getInstance().townExp();

    // The steps are called directly and in the tutorial's order. The second needs its 3.6 s before
    // the gift is there for the third to collect.
    park.actTuto1();
    park.actTuto2();
    game.wait(3.6);
    EXPECT_TRUE(game.find("parkAnimalPop0000"));
    park.actTuto3();
    // The price and the reward are booked in the game alone: 2880 gold out, 400 gold and 10
    // experience in, and no request for either.
    EXPECT_EQ(game.state().gold, gold - 2880 + 400);
    EXPECT_EQ(DataMgr::getInstance().townExp(), exp + 10);
    EXPECT_FALSE(walker(game));
    EXPECT_THAT(game.requests(), IsEmpty());
}

// The pose of the building in the named holder, the frame of its icon, or nothing.
std::string_view pictureIn(const Driver& game, std::string_view holder)
{
    const auto& pictures = game.find(holder)->children();
    // A holder without a picture means that no reward is promised.
    if (pictures.empty())
        return {};
    // The last child is the picture looked at. A building is an armature and answers with its
    // pose; an icon is not, so the cast gives null and its frame name is used.
    const auto* building = dynamic_cast<const Armature*>(pictures.back().get());
    return building ? building->animation() : pictures.back()->frameName();
}

TEST(TownLevel, EachLevelIsPromisedAndThenCelebrated)
{
    // One level reached: the picture and name that the level window promises beforehand, then the
    // picture and text of the celebration. The two pictures can differ, as at level 20, where D20
    // is promised and D21 is brought.
    struct Rise {
        int to;
        std::string_view promised, name, brought, description;
    };
    constexpr Rise kRises[] = {
        {2, "C0", "", "C0", "Animals contest is available."},
        {3, "N", "", "N", "The town has expanded."},
        {8, "E1", "Feed mills", "E1", "A new feed mill is available."},
        {20, "D20", "Ruby ornament", "D21", "Ruby decorations have been upgraded."},
        {21, "itemIcon0000", "Animal gold production +1%", "itemIcon0000", "Production has increased."},
        {30, "itemIcon0002", "Feed production +1%", "itemIcon0002", "Production has increased."},
    };

    Driver game({.start = Start::Developed, .account = {.townLevel = 3}});
    auto& player = DataMgr::getInstance();
    for (const Rise& rise : kRises) {
        SCOPED_TRACE(rise.to);
        // The span runs from the start of the level before to the start of this one. For level 21
        // that is entry 19 to entry 20 of the table.
        const auto goal = TownMgr::TOWN_NEED_EXP[rise.to - 1];
        const auto span = goal - TownMgr::TOWN_NEED_EXP[rise.to - 2];
        // Half a span below the goal. The same half is expected as gained and is added later to
        // land exactly on the goal, so the span has to be even: 100 would show 50 of 100, and 50
        // more reach the level.
        player.setTownExp(goal - span / 2);
        // Makes the town follow the experience set by hand. The account starts at level 3, so the
        // first row takes it back to level 1 and later rows skip levels.
        TownMgr::getInstance().updateTownEx();
        game.click("townLevelButton");
        EXPECT_EQ(pictureIn(game, "nextReward"), rise.promised);
        EXPECT_TRUE(game.findByText(rise.name));
        EXPECT_EQ(game.find("expGained")->shownText(), std::to_string(span / 2));
        EXPECT_EQ(game.find("expNeeded")->shownText(), std::to_string(span));
        // The bar is clipped to its gained part; 165 is its width at the halfway mark.
        EXPECT_DOUBLE_EQ(game.find("expBar")->clipRect()->width, 165);
        game.click("closeButton");

        player.incTownExp(span / 2);
        game.awaitControl("townUpOk");
        EXPECT_EQ(game.find("newTownLevel")->shownText(), std::to_string(rise.to));
        EXPECT_EQ(pictureIn(game, "levelReward"), rise.brought);
        EXPECT_TRUE(game.findByText(rise.description));
        game.click("townUpOk");
        if (game.find("alert")) // the rating prompt comes by chance
            game.click("NO");
        // The next row must not start while the toast is still up.
        game.await("the quest's toast to go", [&] { return !game.isOpen("TopRewardPop"); });
    }
    game.click("townLevelButton");
    // Past level 30 there is nothing left to promise.
    EXPECT_EQ(pictureIn(game, "nextReward"), "");
}

TEST(TownLevel, ARiseCanBeShared)
{
    Driver game({.start = Start::Developed});
    DataMgr::getInstance().incTownExp(TownMgr::TOWN_NEED_EXP[20]);
    game.click("shareButton");
    EXPECT_EQ(game.desktop.pictures.size(), 1U);
    // Sharing takes one picture and leaves the window open.
    EXPECT_TRUE(game.isOpen("PopTownUp"));
}

} // namespace
} // namespace mirrowen::test
