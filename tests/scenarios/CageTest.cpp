// Life in a cage: feeding, care, gold, the fever, and leaving in the middle of any of them.
#include "engine/particles/ParticleEmitter.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/tables/FarmUpgData.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/objects/farm/CoinObj.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "game/screens/InFarm.h"
#include "support/AnotherRun.h"
#include "support/CageVisit.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::Not;
using Loot = FarmRules::Loot;

constexpr double kNothingByChance = 0.999; // as every draw: no need starts, and nobody walks
constexpr Point kWall{240, 110};
constexpr int kHour = 3600;

// Walks the whole scene tree, so a coin counts wherever it hangs and whether it has landed or is
// in flight. The pointers are borrowed from the tree. Use them before the game runs on, because a
// collected coin goes away.
std::vector<CoinObj*> coinsInPlay(Driver& game)
{
    std::vector<CoinObj*> coins;
    for (const auto& entry : game.tree())
        if (auto* coin = dynamic_cast<CoinObj*>(entry.node))
            coins.push_back(coin);
    return coins;
}

// Adds up what the coins of one kind are worth. Loot lying on the floor is not yet in the account,
// so tests add this sum to the balance or check that the two move separately.
std::int64_t inPlay(Driver& game, Loot loot)
{
    std::int64_t worth = 0;
    for (const CoinObj* coin : coinsInPlay(game))
        worth += coin->getType() == loot ? coin->getCoin() : 0;
    return worth;
}

// Asks the manager afresh on each call, since selections change between taps. The result is null
// when nobody is selected, which lets tests use it as a yes or no.
AnimalPtr selected()
{
    const auto sprite = AnimalMgr::getInstance().getSelectedAnimal();
    return sprite ? sprite->getAnimalData() : nullptr;
}

void holdFeedButton(Driver& game, double seconds)
{
    game.down(0, spots::kCageAction.centre());
    game.wait(seconds);
    game.up(0);
}

// The argument is worked out before the drag starts, so the animal is already brought forward when
// the finger picks up the tool. The drag then ends on the point that bringForward returned.
void bringToolTo(Driver& game, std::string_view code)
{
    game.drag(spots::kCageToolCentre, bringForward(game, code));
}

void leaveCage(Driver& game)
{
    game.tap("backButton");
    game.awaitScreen("town");
}

TEST(Cage, FeedingByButtonHoldAndBoxStopsAtTheGateAndReachesTheServer)
{
    // Declared outside both runs so that the folder outlives the first. The second driver opens
    // the same folder and can only know what the first one got saved.
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        game.random.always(kNothingByChance);
        enterCage(game, 2);
        EXPECT_THAT(game.audio.playing(), Contains("music6"));
        const std::int64_t feed = game.state().feed;
        game.tap("cageFeedButton");
        EXPECT_EQ(game.state().feed, feed) << "nobody is selected";

        game.tap(bringForward(game, "ACW02"));
        const AnimalPtr rabbit = selected();
        const std::int64_t bite = AnimalRules::getLvFeedNum(rabbit->gradeNum, 7);
        EXPECT_EQ(game.find("feedCost")->shownText(), std::to_string(bite));
        game.tap("cageFeedButton");
        game.wait(1);
        EXPECT_EQ(game.state().feed, feed - bite);
        EXPECT_EQ(cageAnimal("ACW02").body().eyes(), "eat");

        // Two more bites fall within these 0.4 seconds, which makes three with the tap before.
        // Coming back over the button with the finger still down must not start a new series, or
        // the full second there would raise the count.
        game.down(0, spots::kCageAction.centre());
        game.wait(0.4);
        game.move(0, kWall);
        game.wait(0.1);
        game.move(0, spots::kCageAction.centre());
        game.wait(1);
        game.up(0);
        EXPECT_EQ(rabbit->exp(), 3) << "sliding off the button ends the hold for good";

        // Read before the hold, because the plan covers only what is still lacking up to the
        // evolution. The total spent is then the three bites already paid plus this rest.
        const FeedPlan rest = AnimalMgr::getInstance().chkEatFeedToEvol(cageAnimal("ACW02"));
        // Reading the requests also empties the log, so the count below covers this hold alone. It
        // takes the rabbit from level 7 to 10, and the three levels gained match the three saves.
        game.requests();
        holdFeedButton(game, 6);
        EXPECT_EQ(rabbit->lv(), 10);
        EXPECT_EQ(game.state().feed, feed - 3 * bite - rest.feed);
        EXPECT_EQ(std::ranges::count(game.requestFlags(), "save_one_animal"), 3);
        // Reaching the gate ends the hold quietly. No message opens, and the evolve button takes
        // the place of the feed button.
        EXPECT_EQ(game.state().message, "");
        EXPECT_TRUE(game.find("cageEvolveButton") && !game.find("cageFeedButton"));
        EXPECT_EQ(game.find("power")->shownText(), std::to_string(rabbit->p_num()));

        // The box gives different answers on either side of the gate. An animal that already
        // stands at it is refused, while one below it is fed up to it in a single drop, here to
        // level 40.
        bringToolTo(game, "ACW02");
        EXPECT_EQ(game.state().message, "feed_to_evol_failed");
        game.click("messageOk");
        bringToolTo(game, "ABW01");
        EXPECT_EQ(game.state().message, "feed_to_evol");
        game.click("messageOk");
        EXPECT_EQ(cageAnimal("ABW01").getAnimalData()->lv(), 40);

        game.tap(bringForward(game, "AAW01"));
        // Exactly three bites at level 55 and 99 over. The hold takes the three, finds that 99
        // does not pay for a fourth, and must leave that remainder alone. The next run looks for
        // the same 3 experience and 99 feed.
        DataMgr::getInstance().setUserFeed(3 * AnimalRules::getLvFeedNum(selected()->gradeNum, 55) + 99);
        holdFeedButton(game, 2);
        EXPECT_EQ(game.state().message, "not_enough_feed");
        EXPECT_EQ(game.state().feed, 99);
        EXPECT_TRUE(game.find("stageFeed0000"));
    });

    Driver game({.data = data.path()});
    game.enterTown();
    enterCage(game, 2);
    EXPECT_EQ(cageAnimal("ACW02").getAnimalData()->lv(), 10);
    EXPECT_EQ(cageAnimal("ABW01").getAnimalData()->lv(), 40);
    EXPECT_EQ(cageAnimal("AAW01").getAnimalData()->exp(), 3);
    EXPECT_EQ(game.state().feed, 99);
}

TEST(Cage, EachNeedTakesOnlyItsOwnToolAndPaysTheCagesRate)
{
    Driver game({.start = Start::Developed});
    game.random.always(kNothingByChance);
    enterCage(game, 9);
    const FarmUpgData& rates = farmLevels()[14];
    const Driver::State before = game.state();
    // Counts gold in the account together with gold still on the floor, so the sums below hold no
    // matter how many coins have been collected by then.
    const auto goldEarned = [&] { return game.state().gold + inPlay(game, Loot::Gold) - before.gold; };
    AnimalAni& animal = cageAnimal("ABW02");

    animal.startNeedAct(AnimalAni::NEED_CLEAN);
    const Point body = bringForward(game, "ABW02");
    game.down(0, spots::kCageToolCentre);
    // Each move swings between 10 to the right of the body and the body itself, so that every step
    // is a real movement. The need holds through rub 19 and ends with rub 20. The five further
    // rubs show that a clean animal pays nothing more and makes no second sound.
    for (int rubs = 1; rubs <= 25; ++rubs) {
        game.move(0, body + Point{rubs % 2 * 10.0, 0});
        game.waitFrames(1);
        ASSERT_EQ(animal.need() == AnimalAni::NEED_CLEAN, rubs < 20) << rubs;
    }
    game.up(0);
    EXPECT_EQ(goldEarned(), rates.towelValue);
    EXPECT_EQ(std::ranges::count(game.audio.played(), "SOUND_BUBBLE"), 1);
    EXPECT_EQ(game.find("careTool")->position(), spots::kCageToolCentre);

    game.wait(2);
    animal.startNeedAct(AnimalAni::NEED_DRUG);
    EXPECT_EQ(animal.body().eyes(), "bad");
    bringToolTo(game, "ABW02");
    EXPECT_EQ(animal.need(), AnimalAni::NEED_DRUG) << "a towel cures nothing";
    game.tap("nextToolButton");
    // The picture follows the cage's drug level, counted from frame 5: level 1 shows stageItem0005
    // and level 3 shows stageItem0007.
    EXPECT_EQ(game.find("careTool")->frameName(), fmt::format("stageItem{:04}", 5 + rates.drugLv - 1));
    bringToolTo(game, "ABW02");
    EXPECT_TRUE(game.heard("SOUND_HEAL"));
    EXPECT_EQ(goldEarned(), rates.towelValue + rates.drugValue);

    // Both toys at once. The left arrow wraps round from the towel to the feed toy.
    animal.startNeedAct(AnimalAni::NEED_GOLD_TOY);
    cageAnimal("ASW01").startNeedAct(AnimalAni::NEED_FEED_TOY);
    game.tap("nextToolButton");
    bringToolTo(game, "ABW02");
    // The tools run towel, drug, gold toy, feed toy. From the gold toy, three steps back pass the
    // drug and the towel and then wrap round to the feed toy.
    for (int taps = 0; taps < 3; ++taps)
        game.tap("previousToolButton");
    bringToolTo(game, "ASW01");
    game.tap(bringForward(game, "ASW01"));
    EXPECT_FALSE(selected()) << "a playing animal only bounces";
    // The play is still on after 13 seconds. The 18 that follow cover its end and the flight of
    // the coins, so an empty floor here means that the whole value has been credited.
    game.wait(13);
    EXPECT_EQ(animal.need(), AnimalAni::NEED_GOLD_TOY);

    game.wait(18); // the play ends, and coins that nobody touches fly by themselves
    EXPECT_TRUE(coinsInPlay(game).empty());
    EXPECT_EQ(goldEarned(), rates.towelValue + rates.drugValue + rates.goldToyValue);
    EXPECT_EQ(game.state().feed, before.feed + rates.feedToyValue);
}

TEST(Cage, AnimalsRoamTheFloorFallIntoNeedsAndArePutBackOnIt)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 5);
    AnimalAni& animal = cageAnimal("ASH01");
    std::set<std::string> seen;
    game.await(
        "a walk, an act and a need",
        [&] {
            // The condition doubles as a check, so the bounds are tested at each poll throughout
            // the walk and not only at its end. The 3 units of growth are tolerance at the edges.
            EXPECT_TRUE(FarmRules::ROOM_RECT.grown(3).contains(animal.position()));
            // Four letters are enough to fold numbered variants together: both ready1 and ready3
            // are kept as "read".
            seen.emplace(animal.body().animation().substr(0, 4));
            return seen.contains("move") && seen.contains("read") && animal.need() != AnimalAni::NEED_NONE;
        },
        200);

    game.tap(bringForward(game, "ACH04"));
    game.wait(0.3);
    EXPECT_FALSE(game.find("feedCost") || game.reach(*game.find("feedBox"))) << "at its top level it eats no more";

    game.down(0, bringForward(game, "ASH01"));
    // A carried animal hangs 80 below the finger, so 150 becomes 230. That spot is off the floor.
    // After the release it comes to rest at (410, 320), and it must still be there after 8
    // seconds, since a selected animal does not walk.
    game.move(0, {470, 150});
    game.wait(0.3);
    EXPECT_EQ(animal.position(), (Point{470, 230}));
    EXPECT_EQ(animal.body().animation(), "draw");
    game.up(0);
    game.wait(8);
    EXPECT_EQ(animal.position(), (Point{410, 320})) << "and the selected one stays put";
    EXPECT_TRUE(game.reach(*game.find("feedBox")));

    // A tap on the bare wall clears the selection, and with that the care tool can be reached
    // again where the feed box was in use.
    game.tap(kWall);
    EXPECT_FALSE(selected());
    EXPECT_TRUE(game.reach(*game.find("careTool")));
}

TEST(Cage, GoldAddsUpAcrossASlideLeavingAndQuitting)
{
    const TempFolder data;
    // This refers to the accessor and not to the manager itself, so each call fetches the instance
    // of the run that it is made in.
    const auto& animals = AnimalMgr::getInstance;
    // The starting gold, one payout each for the animals at levels 55, 36 and 7, and 100 for the
    // poo that is tapped before quitting. Both runs compare against this one sum.
    const auto expected = [&] {
        return DevelopedAccount{}.gold + animals().getAnimalMaxGold(55) + animals().getAnimalMaxGold(36) +
               animals().getAnimalMaxGold(7) + 100;
    };
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        const std::int64_t gold = game.state().gold;
        game.skip(30 * kHour);
        game.random.always(0.5);
        enterCage(game, 2);
        EXPECT_TRUE(game.find("charGetPop0000"));

        // A finger that lands on one coin collects every coin that it slides over.
        game.tap(bringForward(game, "AAW01"));
        game.wait(1.5);
        const std::int64_t first = animals().getAnimalMaxGold(55);
        EXPECT_EQ(inPlay(game, Loot::Gold), first) << "of many periods, one is paid";
        EXPECT_EQ(game.state().gold, gold);
        Point spot{60, 400};
        // Lays the coins in a row, 50 apart: x is 60, 110, 160 and so on. The exchange hands out
        // the current spot and moves on, so after the loop the spot lies one step past the last
        // coin and the drag to it crosses the whole row.
        for (CoinObj* coin : coinsInPlay(game))
            coin->setPosition(std::exchange(spot, spot + Point{50, 0}));
        game.drag({60, 400}, spot, 0.5);
        game.wait(0.7);
        EXPECT_EQ(game.state().gold, gold + first);

        game.tap(bringForward(game, "ABW01"));
        // Leaves with the coins still in play. They have to be credited before the local save is
        // written, because the file is read as soon as the town is up.
        leaveCage(game);
        EXPECT_EQ(SaveMgr::getInstance().loadUserdataLocal()->gold, gold + first + animals().getAnimalMaxGold(36));

        enterCage(game, 2);
        game.tap(bringForward(game, "ACW02"));
        game.tap("poo");
        // Closes straight after two payouts, while their coins are still out. Quitting must count
        // them in just as leaving the cage does.
        game.engine.handle(input::Close{});
        game.wait(1);
        EXPECT_EQ(game.state().gold, expected());
    });

    Driver game({.data = data.path()});
    game.wait(2);
    // Read before entering the town, so the figure is what the first run wrote on its way out and
    // not something that the town saved since.
    const std::int64_t saved = SaveMgr::getInstance().loadUserdataLocal().value().gold;
    game.enterTown();
    EXPECT_EQ(saved, expected());
    enterCage(game, 2);
    EXPECT_FALSE(game.find("charGetPop0000"));
}

TEST(Cage, TheExitDialogCreditsCoinsAndPelletsInPlay)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 0);
    const auto before = game.state();
    FarmSpMgr::getInstance().makeCoin(80, kStageCentre);
    // Puts the coin and the pellets at different ages: the coin has been out for 1.5 seconds,
    // while the pellets have only just been made when the dialog opens.
    game.wait(1.5);
    FarmSpMgr::getInstance().makeFeed(600, kStageCentre);
    game.back();
    game.tap("exitOk");

    ASSERT_TRUE(game.desktop.quitRequested());
    const auto saved = SaveMgr::getInstance().loadUserdataLocal().value();
    EXPECT_EQ(saved.gold, before.gold + 80);
    EXPECT_EQ(saved.feed, before.feed + 600);
}

TEST(Cage, RudolphsNoseIsLitInEveryMoodOfOneTierOnly)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 2);
    auto& rudolph = game.find("InFarm")->add<AnimalBody>("AAW01", AnimalBody::Age::Adult);
    // Taken once and used for every tier, so dressing the body must keep the same face armature
    // and nose bone.
    const Bone& nose = rudolph.childArmature("face").bone("nose");
    for (const int skin : {5, 6, 7}) {
        rudolph.dress(skin, 0);
        const std::string resting = "e" + std::to_string(skin);
        for (const char* mood : {resting.c_str(), "good", "sleep", "bad", "ang", "eat"}) {
            rudolph.showEyes(mood);
            game.wait(0.1);
            // Lit means both a picture in the bone and some opacity. Either one alone would not be
            // seen.
            EXPECT_EQ(nose.picture() && nose.alpha() > 0, skin == 6) << skin << ' ' << mood;
        }
    }
}

TEST(Cage, TheSceneFollowsMovesAndEvolutions)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 0);
    auto& animals = AnimalMgr::getInstance();
    game.tap(bringForward(game, "ACH03"));
    const Point place = cageAnimal("ACH03").position();

    const AnimalPtr newcomer = animals.getFarmAnimalData(AnimalData::kStorage).front();
    newcomer->setFarmIdx(selected()->farmIdx());
    cageAnimal("ABH01").getAnimalData()->setFarmIdx(AnimalData::kStorage);
    // The two changes above touch only the data. This call brings the scene into line, and it must
    // leave the animals that stay as they are: a rebuild would lose the selection and the place
    // noted before.
    FarmSpMgr::getInstance().updateFarmAnimal();
    EXPECT_TRUE(game.find(newcomer->code) && !game.find("ABH01"));
    EXPECT_EQ(selected()->code, "ACH03");
    EXPECT_EQ(cageAnimal("ACH03").position(), place);

    game.tap(bringForward(game, "ACH02"));
    const AnimalPtr puppy = selected();
    EXPECT_EQ(cageAnimal("ACH02").body().data().name, "ACH02_M");
    animals.actEvolAnimal(puppy->idx, -1);
    EXPECT_EQ(cageAnimal("ACH02").body().data().name, "ACH02");
    EXPECT_FALSE(selected() || game.find("cageEvolveButton"));
    // One animal came and one went, and the evolution swapped a body in place, so neither step may
    // leave a stale entry behind.
    EXPECT_EQ(animals.getFarmAnimalAni().size(), 5U);

    game.click("animalButton");
    EXPECT_TRUE(game.isOpen("PopAnimalInfo"));
}

TEST(Cage, AWipedAccountGetsNoCoinsWrittenBack)
{
    Driver game({.start = Start::Developed});
    game.skip(kHour);
    enterCage(game, 7);
    game.tap(bringForward(game, "ACL03"));
    // Without coins in play the check after quitting would prove nothing, since it is the
    // crediting of coins on the way out that could write the account back.
    ASSERT_GT(inPlay(game, Loot::Gold), 0);
    SaveMgr::getInstance().resetAllLocal();
    game.desktop.quit();
    EXPECT_FALSE(SaveMgr::getInstance().loadUserdataLocal());
}

TEST(Cage, AFeverRunsEightSecondsWithItsLightsMusicAndDrops)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 0);
    const Driver::State before = game.state();
    catchFeverAngel(game);
    EXPECT_TRUE(game.find("A_fever") && !game.find("A_fever_light"));
    EXPECT_THAT(game.audio.playing(), Contains("music2"));

    game.wait(2);
    EXPECT_TRUE(game.find("A_fever_light") && !game.find("A_fever"));
    // The cast to a reference throws if the node is of another type. The emitter is looked at
    // again after the fever, so it has to stay in the scene when it stops.
    const auto& stars = dynamic_cast<ParticleEmitter&>(*game.find("feverStars"));
    EXPECT_GT(stars.particleCount(), 0U);
    EXPECT_EQ(cageAnimal("ACH03").body().animation(), "ready1");
    EXPECT_EQ(cageAnimal("ACH01").body().animation(), "ready3");
    EXPECT_FALSE(game.reach(*game.find("backButton")) || game.reach(cageAnimal("ACH01")));
    game.tap(spots::kCageToolCentre);
    EXPECT_TRUE(coinsInPlay(game).empty()) << "a miss";

    // The mean level is 18. Low draws give two pellets, and high ones a single payout of coins.
    for (const double draw : {0.2, 0.7, 0.7}) {
        game.random.always(draw);
        game.tap(game.find("feverAngel")->stageBounds().centre());
    }
    game.random.always({});
    // The two factors of 2 differ in origin. One low draw gives two pellets of 84, which is 168
    // feed, while two high draws give 38 gold each, which is 76.
    EXPECT_EQ(inPlay(game, Loot::Feed), 2 * 84);
    EXPECT_EQ(inPlay(game, Loot::Gold), 2 * 38);
    EXPECT_TRUE(game.find("spark"));
    EXPECT_LE(game.stats().drawCalls, 40U);

    // With the 2 seconds before, this is about 7.7 seconds after the catch, and the lights must
    // still be on. Three seconds later they must be gone.
    game.wait(5.7);
    EXPECT_TRUE(game.find("A_fever_light"));
    game.wait(3);
    EXPECT_FALSE(game.find("A_fever_light") || stars.emitting() || game.reach(*game.find("feverAngel")));
    EXPECT_EQ(game.audio.last("music2").volume(), 0);
    EXPECT_GT(game.audio.last("music4").volume(), 0);
    leaveCage(game);
    EXPECT_EQ(game.state().gold, before.gold + 2 * 38);
    EXPECT_EQ(game.state().feed, before.feed + 2 * 84);
}

TEST(Cage, TheFeverAngelsWaitCarriesOverAndLeavingShortensTheNext)
{
    Driver game({.start = Start::Developed});
    game.random.always(0);
    const auto framesUntilAngel = [&] {
        game.forgetSounds();
        int frames = 0;
        // Steps one frame at a time for an exact count. The cap lies above the longest wait of
        // 7200 frames, so an angel that never comes fails the test instead of hanging it.
        for (; !game.heard("SOUND_FEVER_ANGEL") && frames < 8000; ++frames)
            game.waitFrames(1);
        return frames;
    };
    FarmSpMgr::getInstance().decFeverWaitT(40);
    enterCage(game, 6);
    game.wait(30);
    switchToCage(game, 6);
    game.wait(11); // past the event angel, which has the same sound
    // At 60 frames a second, the 30 and 11 seconds in the two visits have used up 2460 of 3600
    // frames, which leaves 1140. The margin of 150 takes in the time spent switching cages.
    EXPECT_NEAR(framesUntilAngel(), 3600 - 41 * 60, 150);
    // The next wait starts from 7200 frames and loses 50 seconds: the 40 taken off at the start
    // and 10 for having left a cage once. That leaves 4200, and here the count is exact.
    EXPECT_EQ(framesUntilAngel(), 7200 - (40 + 10) * 60);
}

TEST(Cage, TheEventAngelOffersOneVideoAndThenStaysAwayForAMinute)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 6);
    game.wait(8);
    EXPECT_FALSE(game.find("eventAngel"));
    game.wait(4);

    const std::int64_t gold = game.state().gold;
    // Set right before the tap, so that the offer takes these two draws and nothing else uses them
    // up.
    game.random.script({0.5, 0}); // gold, and the least of its band
    game.tap("eventAngel");
    EXPECT_EQ(game.state().message, "ready_video_g");
    game.click("messageOk");
    game.watchVideo();
    EXPECT_EQ(game.state().gold, gold + 40000) << "the ten best animals average level 47";
    game.click("messageOk");

    switchToCage(game, 6);
    // Twelve seconds were enough for the angel to show in the first visit. Its absence after the
    // same time shows that the pause carries over to a new cage.
    game.wait(12);
    EXPECT_FALSE(game.find("eventAngel"));
}

TEST(Cage, LeavingIsSafeInMidBiteInMidDragAndInAFever)
{
    Driver game({.start = Start::Developed});
    enterCage(game, 0);
    leaveCage(game);
    game.wait(2);
    // The baseline is taken after one full visit, so that whatever a first visit loads for good is
    // already counted and does not look like a leak at the end.
    const auto inTown = game.stats();

    enterCage(game, 0);
    game.down(1, bringForward(game, "ACH03"));
    game.move(1, kStageCentre);
    game.down(2, spots::kCageAction.centre());
    game.wait(0.15);
    // Leaves with two fingers down, one carrying an animal and one holding the feed button. What
    // they held is gone, so their later moves and releases must do nothing.
    switchToCage(game, 1);
    // Read after the switch, so bites taken before it do not matter and one that comes from the
    // old hold would show.
    const std::int64_t feed = game.state().feed;
    game.forgetSounds();
    game.move(1, kWall);
    game.wait(2);
    game.up(1);
    game.up(2);
    EXPECT_EQ(game.state().feed, feed);
    EXPECT_FALSE(selected() || game.heard("SOUND_EAT_END0") || game.heard("SOUND_EAT_END1"));

    catchFeverAngel(game);
    game.tap(game.find("feverAngel")->stageBounds().centre());
    switchToCage(game, 3);
    EXPECT_FALSE(game.find("A_fever") || game.find("A_fever_light") || game.find("coin"));
    EXPECT_THAT(game.audio.playing(), Not(Contains("music2")));
    // Longer than a whole fever, so a timer left over from the broken-off one would go off here,
    // in a cage that had none.
    game.wait(9);
    leaveCage(game);
    game.wait(2);
    EXPECT_EQ(game.stats().nodes, inTown.nodes);
    EXPECT_EQ(game.stats().textureBytes, inTown.textureBytes);
}

} // namespace
} // namespace mirrowen::test
