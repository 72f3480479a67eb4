/*
 * Runs the animal manager against a fake device and account and checks what it leaves in memory,
 * on disk, in the requests sent and in the calls its sprites and screens receive. A test fills the
 * account first and then logs in, because the login is what loads the animals. Changes to an
 * animal take effect at once, while animations wait for the fake clock, so the tests advance it by
 * hand between checks. Reading the recorded calls empties them, and each check therefore sees only
 * what came since the one before.
 */
#include "game/gameManager/AnimalMgr.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ModelFixture.h"
#include "game/gameManager/SaveMgr.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using Idxs = std::vector<int>;

class AnimalMgrTest : public ModelFixture {
protected:
    void loginWith(std::vector<AnimalRow> rows)
    {
        account.animals = std::move(rows);
        login();
    }

    static Idxs idxsOf(const AnimalList& list)
    {
        Idxs idxs;
        for (const auto& animal : list)
            idxs.push_back(animal->idx);
        return idxs;
    }

    // Asks the manager anew on each use, so it gives null once an animal has been used up.
    AnimalPtr animal(int idx) const { return animals.getAnimalDataForIdx(idx); }
    // Reads the file back instead of the manager's memory. A missing code throws and fails the
    // test.
    int collectedOnDisk(const std::string& code) const { return saves.loadCollectdataLocal().value().at(code); }

    AnimalMgr& animals = AnimalMgr::getInstance();
    DataMgr& player = DataMgr::getInstance();
    SaveMgr& saves = SaveMgr::getInstance();
};

TEST_F(AnimalMgrTest, SkipsUnknownKindsAndBringsLevelsIntoRange)
{
    loginWith({{.idx = 3, .code = "AXX99"},
               {.idx = 4, .code = ""},
               {.idx = 5, .code = "RUBY"},
               {.idx = 6, .code = "ASS01", .lv = 999},
               {.idx = 7, .code = "ACH01", .lv = -2}});
    EXPECT_EQ(animals.inputAnimalData({.idx = 8, .code = "A"}), nullptr);
    // Of the five rows only the two with a known code remain. Their levels are pulled to the
    // nearest end of the range, 999 to 80 and -2 to 1; the evolution star below keeps 0, which a
    // row cannot have.
    EXPECT_EQ(animals.getAnimalNum(), 2);
    EXPECT_EQ(std::tuple(animal(6)->lv(), animal(6)->gradeNum, animal(6)->areaNum()), std::tuple(80, 3, 3));
    EXPECT_EQ(animal(7)->lv(), 1);

    const auto star = AnimalData::makeEvolutionStar();
    EXPECT_EQ(std::tuple(star->lv(), star->gradeNum, star->stats()), std::tuple(0, 3, Stats{}));
}

TEST_F(AnimalMgrTest, SortsAndSelectsFromTheList)
{
    loginWith({{.idx = 1, .code = "ACH01", .lv = 30, .farm_idx = 106},
               {.idx = 2, .code = "ASH01", .lv = 10},
               {.idx = 3, .code = "ACH01", .lv = 10},
               {.idx = 4, .code = "ACH02", .lv = 10}});
    auto all = AnimalList{animal(1), animal(2), animal(3), animal(4)};
    // Each descending order is the exact reverse of the ascending one, ties included: the three at
    // level 10 are ordered among themselves by code. An unknown order name leaves the list as it
    // was.
    const std::pair<const char*, Idxs> cases[]{
        {"other", {1, 2, 3, 4}},          {"order_level_up", {3, 4, 2, 1}}, {"order_level_dn", {1, 2, 4, 3}},
        {"order_grade_dn", {2, 3, 1, 4}}, {"order_grade_up", {4, 1, 3, 2}},
    };
    for (const auto& [order, expected] : cases)
        EXPECT_EQ(idxsOf(AnimalMgr::setOrder(all, order)), expected) << order;

    EXPECT_EQ(idxsOf(animals.getFarmAnimalData(-1)), (Idxs{2, 4, 3}));
    EXPECT_EQ(idxsOf(animals.getContestAnimalList()), Idxs{1});
    // The unknown 99 is left out, and -1 stands for an animal that is in no cage.
    EXPECT_EQ(animals.getChangeData({2, 99, 1}), "(2,-1),(1,106)");
    // (30 + 10 + 10 + 10) / 4 = 15. With ten more at level 41 the average becomes exactly 41, so
    // no more than the ten highest are counted.
    EXPECT_EQ(animals.getTopAvgLv(), 15);

    for (int idx = 10; idx < 20; ++idx)
        animals.inputAnimalData({.idx = idx, .code = "ACH03", .lv = 41});
    EXPECT_EQ(animals.getTopAvgLv(), 41);
}

TEST_F(AnimalMgrTest, ACageOffersItsGoldWhenAllAreFullAndSavesWhatItPaid)
{
    account.animals = {{.idx = 7, .code = "ACH01", .lv = 5, .farm_idx = 106}, {.idx = 8, .code = "ACH02", .lv = 12}};
    loginAtTownLevel(4); // one gold decoration, 5 %
    // An empty cage has nothing to offer, however late it is.
    EXPECT_FALSE(animals.chkFarmGold(107, kStart + 9999));
    EXPECT_TRUE(animals.chkFarmGold(106, kStart + 300));

    // Animal 8 joins 1000 seconds in and needs 900 to fill, so the cage is ready at 1900 and not a
    // second before, although animal 7 has long been full.
    fake.skip(1000);
    animal(8)->setFarmIdx(106); // its time in storage does not count
    EXPECT_FALSE(animals.chkFarmGold(106, kStart + 1899));
    EXPECT_TRUE(animals.chkFarmGold(106, kStart + 1900));

    fake.skip(900);
    EXPECT_EQ(animals.getFarmGold(106), 159 + 424);
    EXPECT_EQ(takeCalls(), Calls{"counter 1"});

    // A second login reads everything back, which shows that both the payment and the emptied cage
    // were stored.
    login();
    EXPECT_EQ(player.userGold(), 159 + 424);
    EXPECT_EQ(animals.getFarmGold(106), 0);
}

TEST_F(AnimalMgrTest, TheFifthBiteIsALevelThatGoesToTheServer)
{
    loginWith({{.idx = 7, .code = "ACH01", .lv = 9}});
    auto& sprite = showInCage(7);
    animals.selectFarmAnimal(sprite);
    // Four bites stay below a level, so they are written to the local file and nothing is sent.
    for (int bite = 0; bite < 4; ++bite)
        animals.eatFeed(sprite);
    EXPECT_EQ(saves.loadAnimalLocal().at(0).exp, 4);
    EXPECT_TRUE(hasFile("userdata"));
    fake.advance(0.2);
    EXPECT_EQ(takeCalls().back(), "7 eat");
    EXPECT_EQ(requestsSent("save_one_animal"), 0);

    animals.eatFeed(sprite);
    // The level, the reset count of bites and the new stats are there at once. The level goes to
    // the server and the local file keeps its 4; the sprite shows it only 0.2 seconds after the
    // bite.
    EXPECT_EQ(std::tuple(animal(7)->lv(), animal(7)->exp(), animal(7)->stats()), std::tuple(10, 0, Stats{64, 64, 87}));
    EXPECT_EQ(requestsSent("save_one_animal"), 1);
    EXPECT_EQ(saves.loadAnimalLocal().at(0).exp, 4);
    fake.advance(0.19);
    EXPECT_EQ(takeCalls(), Calls{"animalMode"});
    fake.advance(0.01);
    EXPECT_EQ(takeCalls(), (Calls{"7 level", "7 eat up"}));
    EXPECT_TRUE(AnimalMgr::isEvolAnimalAni(sprite));
}

TEST_F(AnimalMgrTest, ASpriteMayGoInMidBite)
{
    loginWith({{.idx = 7, .code = "ACH01"}});
    // Declared outside the block so that it outlives the sprite, which writes into it. The bite's
    // delayed call falls due after the sprite is gone and must not reach it, and the manager must
    // no longer count it.
    Calls calls;
    {
        Sprite sprite(animal(7), calls);
        animals.makeFarmAnimalAni(sprite);
        animals.eatFeed(sprite);
    }
    fake.advance(1);
    animals.startFever();
    EXPECT_EQ(calls, Calls{"7 skin"});
    EXPECT_EQ(animals.getFarmAvgLv(), 0);
}

TEST_F(AnimalMgrTest, FeedsToTheGateInOneGo)
{
    loginWith({{.idx = 7, .code = "ACH01", .lv = 9, .exp = 3}});
    player.setUserFeed(1000);
    animals.eatFeedToEvol(showInCage(7));
    // Three of the five bites are already there, so two more reach level 10 and cost 1000 - 778 =
    // 222. However many bites it takes, one request is sent.
    EXPECT_EQ(std::tuple(animal(7)->lv(), animal(7)->exp(), player.userFeed()), std::tuple(10, 0, 778));
    EXPECT_EQ(takeCalls(), (Calls{"counter 0", "7 level", "7 eat up", "feedSack"}));
    EXPECT_EQ(requestsSent("save_one_animal"), 1);
    EXPECT_EQ(animals.chkEatFeedToEvol({}), FeedPlan{});
}

TEST_F(AnimalMgrTest, EvolutionUsesUpItsMaterialUnlessThatIsTheStar)
{
    loginWith({{.idx = 3, .code = "ACH01", .lv = 10},
               {.idx = 4, .code = "ACS01", .lv = 10},
               {.idx = 5, .code = "ACH01", .lv = 10},
               {.idx = 6, .code = "ABH01", .lv = 10},
               {.idx = 7, .code = "ACH01", .lv = 20}});
    // Marks the collection as loaded; before that it would not be written, and the file could not
    // be checked below.
    animals.setCollectData({});
    animal(5)->favF = true;
    // Animal 5 is a favourite, 6 is of another kind, 7 has a different level and 3 is the one
    // evolving, which leaves only 4.
    EXPECT_EQ(idxsOf(animals.chkEvolMatAnimal(*animal(3))), Idxs{4});

    showInCage(3);
    showInCage(4);
    animals.actEvolAnimal(3, 4);
    EXPECT_EQ(takeCalls(), (Calls{"3 destroy", "3 skin", "4 destroy"}));
    EXPECT_EQ(animal(3)->stats(), (Stats{65, 65, 88}));
    EXPECT_EQ(animal(4), nullptr);
    EXPECT_EQ(collectedOnDisk("ACH01"), 11);

    // Here -1 means the star, so animal 7 rises to 21 and no animal is used up. Unknown numbers
    // change nothing, and of the five only animal 4 is gone.
    animals.actEvolAnimal(7, -1);
    animals.actEvolAnimal(99, 98);
    EXPECT_EQ(animal(7)->lv(), 21);
    EXPECT_EQ(animals.getAnimalNum(), 4);
}

TEST_F(AnimalMgrTest, TheTutorialStaysOnTheDeviceUntilItsEnd)
{
    account.user.tutoYN = true;
    login();
    player.setUserFeed(4000);
    animals.initTutoAnimalData();
    EXPECT_EQ(idxsOf(animals.getFarmAnimalData(106)), Idxs{0});
    // Taken after the tutorial animals are set up. The count must be the same after feeding and
    // evolving, since none of that may reach the disk or the server.
    const int writes = fake.storage.writeCount;

    auto& cat = showInCage(2);
    // Without the clock no eating animation plays, so the tutorial's own step is the only call
    // recorded.
    for (int bite = 0; bite < 20; ++bite)
        animals.eatFeed(cat);
    EXPECT_EQ(takeCalls(), Calls{"tutorial tuto_farm_4_2"});
    animals.eatFeedToEvolTuto(cat);
    EXPECT_EQ(takeCalls().back(), "tutorial tuto_farm_4_4");
    animals.actEvolAnimal(2, 0);
    EXPECT_EQ(animal(2)->lv(), 11);
    EXPECT_EQ(animals.getCollAnimalKind(), 0);
    EXPECT_TRUE(fake.http.requests.empty());
    EXPECT_EQ(fake.storage.writeCount, writes);

    animals.resetAnimalData();
    animals.inputTutoAnimalData({{.idx = 7, .code = "ACH01", .lv = 11, .farm_idx = 106}});
    EXPECT_TRUE(animal(7)->newF);
    EXPECT_EQ(collectedOnDisk("ACH01"), 11);
    EXPECT_EQ(animals.getFarmGold(106), 392) << "full from the start";
}

TEST_F(AnimalMgrTest, CountsTheStagesOfTheCollection)
{
    EXPECT_EQ(AnimalMgr::animalMaxKind(), 288);
    animals.setCollectData({{"ASH01", 71}, {"ASH02", 70}, {"ACH01", 61}, {"ACH02", 11}, {"ACH03", 10}, {"AXX00", 9}});
    // Each started ten levels is a stage: 71 gives 8, 70 and 61 give 7, 11 gives 2 and 10 gives 1.
    // The unknown code adds nothing. Only two count as complete although three have seven stages
    // or more, so the number needed depends on the kind.
    EXPECT_EQ(animals.getCollAnimalKind(), 8 + 7 + 7 + 2 + 1);
    EXPECT_EQ(animals.getCollAnimalCompNum(), 2);
}

TEST_F(AnimalMgrTest, TheCollectionIsNotWrittenBeforeItHasLoaded)
{
    login();
    animals.rechkCollectData();
    EXPECT_EQ(requestsSent("update_coll"), 0) << "the first load follows the attendance";
    animals.chkCollectData();
    fake.http.fail();
    fake.tick();
    // The load has failed, so the new animal is kept in memory only. Writing it now would leave a
    // file that lacks what the server knows; once the answer comes, both are saved together.
    animals.inputAnimalData({.idx = 7, .code = "ACH01"});
    EXPECT_FALSE(hasFile("collect"));

    animals.rechkCollectData();
    EXPECT_EQ(requestsSent("update_coll"), 2);
    animals.setCollectData({{"ASH01", 40}});
    EXPECT_EQ(collectedOnDisk("ASH01"), 40);
    EXPECT_EQ(collectedOnDisk("ACH01"), 1);
}

// The server's answer could not be saved over the file, and the next run would read the file's levels again.
TEST_F(AnimalMgrTest, ACollectionThatCannotBeReadIsNotAskedOfTheServer)
{
    const std::string stored = R"({"cd": {"ASH01": 40}})";
    fake.storage.files["com.qor.mirwo.collect"] = stored;
    fake.storage.unreadable.insert("com.qor.mirwo.collect");
    login();
    testing::internal::CaptureStderr();
    animals.chkCollectData();
    animals.inputAnimalData({.idx = 7, .code = "ACH01", .lv = 12});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("could not read com.qor.mirwo.collect"));
    EXPECT_EQ(requestsSent("update_coll"), 0);
    EXPECT_EQ(fake.storage.files.at("com.qor.mirwo.collect"), stored);

    fake.storage.unreadable.clear();
    // The file can be read again, so it is used without asking the server, and the level that came
    // in the meantime is merged into it.
    animals.rechkCollectData();
    EXPECT_EQ(requestsSent("update_coll"), 0);
    EXPECT_EQ(collectedOnDisk("ASH01"), 40);
    EXPECT_EQ(collectedOnDisk("ACH01"), 12) << "what came while it could not be read is kept";
}

TEST_F(AnimalMgrTest, AWipeForgetsTheCollectionAndLoadsItAgain)
{
    fake.storage.files["com.qor.mirwo.collect"] = R"({"cd": {"ASH01": 40}})";
    login();
    animals.chkCollectData();
    animals.rechkCollectData();
    EXPECT_EQ(takeCalls(), Calls{"questMark"});
    EXPECT_EQ(animals.getCollAnimalKind(), 4);

    // The wipe has to clear the manager's memory as well as the files, or the 4 stages of the
    // first account would show up in the next one. With the file gone, the following check asks
    // the server again.
    saves.resetAllLocal();
    account.custno = "2002";
    login();
    animals.inputAnimalData({.idx = 7, .code = "ACH01"});
    EXPECT_EQ(animals.getCollAnimalKind(), 1);
    EXPECT_FALSE(hasFile("collect"));
    animals.rechkCollectData();
    EXPECT_EQ(requestsSent("update_coll"), 1);
}

TEST_F(AnimalMgrTest, DrawsOpponentsNearTheLevel)
{
    // The levels reach five to either side but stay within 11 and 70: around 11 they run from 11
    // to 16, around 70 from 65 to 70. Draws of 0 and 0.999 pick the first and last entry of each
    // choice.
    const std::tuple<double, int, const char*, int, int> cases[]{
        {0, 11, "ACH01", 11, 1}, {0.999, 11, "ACS01", 16, 44}, {0, 70, "ACH01", 65, 1}, {0.999, 70, "ACS01", 70, 44}};
    for (const auto& [draw, around, code, lv, itemcode] : cases) {
        fake.random.always(draw);
        const auto opponent = AnimalMgr::getRandAnimalData(around);
        EXPECT_EQ(std::tuple(opponent->code, opponent->lv(), opponent->itemcode()), std::tuple(code, lv, itemcode));
    }
    fake.random.always(0);
    EXPECT_EQ(AnimalMgr::getRandAnimalData(11)->getTotalStatus(), (Stats{91, 91, 114}));
}

TEST_F(AnimalMgrTest, SelectsOneSpriteAtATime)
{
    loginWith({{.idx = 7, .code = "ACH01", .lv = 4}, {.idx = 8, .code = "ACH02", .lv = 9}});
    auto& cat = showInCage(7);
    auto& dog = showInCage(8);
    // (4 + 9) / 2 is cut down to 6.
    EXPECT_EQ(animals.getFarmAvgLv(), 6);
    animals.selectFarmAnimal(cat);
    takeCalls();
    animals.selectFarmAnimal(dog);
    // Selecting the same sprite again adds no calls. The former one is deselected and dropped
    // before the new one is selected.
    animals.selectFarmAnimal(dog);
    EXPECT_EQ(takeCalls(), (Calls{"7 deselect", "7 drop", "8 select", "animalMode", "roomStatus"}));

    animals.removeFarmAnimalAni(dog);
    EXPECT_EQ(takeCalls(), (Calls{"8 deselect", "8 drop", "roomMode", "roomStatus", "8 destroy"}));

    animals.selectFarmAnimal(cat);
    takeCalls();
    // Clearing the whole farm destroys the sprite without deselecting it first, yet the selection
    // must be empty afterwards.
    animals.resetFarmAnimalAni();
    EXPECT_EQ(takeCalls(), Calls{"7 destroy"});
    EXPECT_FALSE(animals.getSelectedAnimal());
}

TEST_F(AnimalMgrTest, ATowelRubsAllItHitsAndAToolGoesToTheFirstTaker)
{
    loginWith({{.idx = 5, .code = "ACH01"},
               {.idx = 6, .code = "ACH01"},
               {.idx = 7, .code = "ACH01"},
               {.idx = 8, .code = "ACH01"}});
    // This one lies away from the place that is rubbed, so it gets neither towel nor tool.
    showInCage(5).spot = 50;
    showInCage(6).wantedTool = 2;
    showInCage(7);
    auto& last = showInCage(8);

    EXPECT_FALSE(animals.chkHitClean(1, 0));
    EXPECT_TRUE(animals.chkHitClean(0, 0));
    EXPECT_EQ(takeCalls(), (Calls{"6 clean", "7 clean", "8 clean"}));
    // Animal 6 wants another tool and refuses, 7 accepts, and 8 is not asked any more.
    EXPECT_TRUE(animals.chkHitNeedObj(0, 0, 0));
    EXPECT_EQ(takeCalls(), (Calls{"6 offered", "7 offered"}));
    // Naming a sprite limits the offer to it, so 6 is not asked although it wants tool 2.
    EXPECT_FALSE(animals.chkHitNeedObj(0, 0, 2, last));
    EXPECT_EQ(takeCalls(), Calls{"8 offered"});
}

} // namespace
} // namespace mirrowen::test
