// Entering a contest, the power-up shop, the screen round the games, and the result.
#include "engine/skeleton/Armature.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ItemBoxA.h"
#include "game/objects/PriceTag.h"
#include "game/screens/InContest.h"
#include "game/ui/PopContest.h"
#include "game/ui/PopResult.h"
#include "game/util/LoadImage.h"
#include "support/ContestPlay.h"

#include <gmock/gmock.h>

#include <vector>

namespace mirrowen::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// They cost 200, 380 and 440 to enter, and have four stars between them.
constexpr Entrant kEleven{"ACH01", 11}, kTwenty{"ABL01", 20}, kTwentyTwo{"ABW02", 22};

// Tells a node that is not on show apart from one that shows empty text, so that one comparison
// covers both cases.
std::string text(const Driver& game, std::string_view name)
{
    const Node* node = game.find(name);
    return node ? std::string(node->shownText()) : "(hidden)";
}

// Needs the entry popup to be open, since the price tag is used without a check for null.
std::int64_t price(const Driver& game)
{
    return dynamic_cast<PriceTag&>(*game.find("entryPrice")).amount();
}

const AnimalData& animalIn(const Node* box)
{
    return *dynamic_cast<const ItemBoxA&>(*box).getAnimalData();
}

void expectMessage(Driver& game, std::string_view key)
{
    // The first wait lets the message open. The one after the back key lets it close, so that the
    // caller's next tap reaches what lies under it.
    game.wait(0.4);
    EXPECT_EQ(game.state().message, key);
    game.back();
    game.wait(0.4);
}

// "place nick points photo"; the photo is the frame shown, the placeholder while a download is under way
std::string rankRow(const Driver& game, int index)
{
    // Joins a row into one string, so a blank row has two spaces in a row where the nickname is
    // empty, as in "0  0 tempThumbImgSS0000". The photo has no name to look it up by and is found
    // by its type, so each row must hold one.
    const Node& row = *game.find(fmt::format("resultRow{}", index));
    const auto photo = std::ranges::find_if(
        row.children(), [](const auto& child) { return dynamic_cast<const LoadImage*>(child.get()) != nullptr; });
    return fmt::format("{} {} {} {}", row.childByName("place")->shownText(), row.childByName("nick")->shownText(),
                       row.childByName("points")->shownText(), (*photo)->frameName());
}

TEST(ContestEntry, BuildsALineUpAndRefusesWhatCannotStart)
{
    Driver game({.start = Start::Developed});
    openContestEntry(game);
    game.requests();
    game.tap("startButton");
    expectMessage(game, "contest_select_animal");

    EXPECT_EQ(animalIn(game.find("contestBox0")).lv(), 74);
    game.tap("contestBox0");
    EXPECT_EQ(game.find("contestStats")->children().at(0)->shownText(),
              std::to_string(animalIn(game.find("contestBox0")).getTotalStatus().power));
    game.tap(Point{60, 634});
    EXPECT_FALSE(game.find("applyButton")) << "a touch on the background clears the selection";
    EXPECT_FALSE(game.find("contestStats"));

    for (const Entrant& entrant : {Entrant{"ASL01", 74}, kTwenty, kEleven})
        applyEntrant(game, entrant);
    // The team is already full with three, so choosing a fourth animal offers neither button.
    game.tap(contestBoxOf(game, kTwentyTwo));
    EXPECT_FALSE(game.find("applyButton") || game.find("cancelButton"));

    game.tap("teamBox0");
    // Taking out the first member closes the gap: the others move up a box and the third becomes
    // empty. The price falls to 200 + 380 = 580.
    game.tap("cancelButton");
    EXPECT_EQ(contestBoxOf(game, {"ASL01", 74}).name(), "contestBox0") << "back in its sorted place";
    EXPECT_EQ(animalIn(game.find("teamBox0")).code, kTwenty.kind);
    EXPECT_FALSE(game.find("teamBox2"));
    EXPECT_EQ(price(game), 580);

    game.tap("raceCard");
    game.click("closeButton");
    // Reopening keeps the kind of contest that was chosen but not the team, so the price is back
    // at 0.
    openContestEntry(game);
    EXPECT_TRUE(game.find("raceCardMark") && !game.find("slamCardMark"));
    EXPECT_EQ(price(game), 0);

    applyEntrant(game, kTwenty);
    // One short of the entry price of 380. The refusal must come before the server is asked, and
    // exactly 380 must be enough further down.
    DataMgr::getInstance().setUserGold(379);
    game.tap("startButton");
    expectMessage(game, "not_enough_gold_charge");
    EXPECT_THAT(game.requestFlags(), Not(Contains("start_contest")));

    DataMgr::getInstance().setUserGold(380);
    // With the network down the entry must be undone or never made: the gold stays whole and the
    // animal does not begin to rest.
    game.net(Net::Down);
    game.tap("startButton");
    expectMessage(game, "network_err_continue");
    EXPECT_EQ(game.state().gold, 380);
    EXPECT_LE(animalIn(game.find("teamBox0")).getLeftT(), 0);

    game.net(Net::Ok);
    game.tap("startButton");
    game.awaitScreen(ScreenKey::kContest);
    EXPECT_EQ(game.state().gold, 0);
    EXPECT_THAT(game.audio.playing(), Contains("music3"));
}

TEST(ContestEntry, ComesBackAfreshFromTheGoldShop)
{
    Driver game({.start = Start::Developed});
    openContestEntry(game);
    game.tap("raceCard");
    applyEntrant(game, kTwenty);
    DataMgr::getInstance().setUserGold(200);
    game.click("startButton");
    game.click("messageOk");
    // The entry popup closes in favour of the shop and comes back when that closes. It is built up
    // anew, with an empty team and a price of 0, but the race is still chosen.
    game.wait(0.5);
    EXPECT_THAT(game.state().popups, ElementsAre("PopShop"));

    game.click("closeButton");
    game.wait(0.5);
    EXPECT_THAT(game.state().popups, ElementsAre("PopContest"));
    EXPECT_FALSE(game.find("teamBox0"));
    EXPECT_EQ(price(game), 0);
    EXPECT_TRUE(game.find("raceCardMark"));

    // The power-up shop makes way as well, but stays closed.
    game.click("powerShopButton");
    game.click("goldButton");
    game.wait(0.5);
    EXPECT_THAT(game.state().popups, ElementsAre("PopShop"));
    game.click("closeButton");
    game.wait(0.5);
    EXPECT_THAT(game.state().popups, ElementsAre("PopContest"));

    game.click("closeButton");
    EXPECT_THAT(game.state().popups, IsEmpty());
    // Costs 200, which is just what the account holds. A balance of 0 afterwards shows that the
    // refused entry and the trips to the shop took nothing.
    enterContest(game, ContestType::Run, {kEleven});
    EXPECT_EQ(game.state().gold, 0);
}

TEST(ContestEntry, SaysWhenNoAnimalIsGrownEnough)
{
    Driver game({.start = Start::Developed});
    // Level 10 is just too low, as an animal of level 11 is let in by the other tests here.
    for (const AnimalPtr& animal : AnimalMgr::getInstance().getContestAnimalList())
        animal->setLv(10);
    openContestEntry(game);
    EXPECT_TRUE(game.find("noContestAnimal"));
    EXPECT_THAT(game.overflowingTexts(), IsEmpty());
    // The tutorial's step has nobody to choose in an empty list, and it has to get through that
    // without offering a button.
    game.game().getCustomPopup<PopContest>().actTuto1();
    EXPECT_FALSE(game.find("applyButton"));
}

TEST(Contest, AWinPaysClimbsTheRankingAndRestsTheTeam)
{
    Driver game({.start = Start::Developed});
    const std::int64_t gold = game.state().gold;
    const std::int64_t exp = DataMgr::getInstance().townExp();
    const int points = BoardMgr::getInstance().mySlamTotalPoint();
    enterContest(game, ContestType::Slam, {kEleven, kTwenty, kTwentyTwo});
    const std::int64_t rubies = game.state().ruby;
    EXPECT_EQ(game.state().gold, gold - 1020);
    // Puts a weekly ranking in the cache, so that its absence later shows that the win threw it
    // away as out of date.
    BoardMgr::getInstance().setRankList(ContestType::Slam, RankType::Weekly, {.rows = RankList(1)});

    game.requests();
    declareOutcome(game, {.places = {1, 3, 2}, .score = 4200, .gold = 130, .ruby = 2});
    awaitResult(game);
    // The gold reported is 4210, which equals 4 x 1020 + 130: four times the price of entry plus
    // the gold declared above. The same figure is credited and shown.
    EXPECT_THAT(game.requests(), Contains(AllOf(HasSubstr("end_contest"), HasSubstr("4200"), HasSubstr("4210"))));
    EXPECT_EQ(game.state().gold, gold - 1020 + 4210);
    EXPECT_EQ(game.state().ruby, rubies + 2);
    // The experience equals the levels of the team added up: 11 + 20 + 22 = 53.
    EXPECT_EQ(DataMgr::getInstance().townExp(), exp + 53);
    EXPECT_EQ(BoardMgr::getInstance().mySlamTotalPoint(), points + 8);
    EXPECT_FALSE(BoardMgr::getInstance().getRankList(ContestType::Slam, RankType::Weekly));

    // The figures appear one after another. At this point the rubies are not up yet and the button
    // does not answer, so the texts are read only once it can be reached.
    game.wait(2);
    EXPECT_EQ(text(game, "resultRuby"), "(hidden)");
    EXPECT_FALSE(game.reach(*game.find("resultOk")));
    game.awaitControl("resultOk");
    EXPECT_EQ(text(game, "resultTotal"), std::to_string(points + 8));
    EXPECT_EQ(text(game, "resultPoints"), "8");
    EXPECT_EQ(text(game, "resultGold"), "4210");
    EXPECT_EQ(text(game, "resultExp"), "53");
    EXPECT_EQ(text(game, "resultRuby"), "2");
    EXPECT_TRUE(game.find("resultClimb"));
    EXPECT_THAT(rankRow(game, 1), HasSubstr(fmt::format("Tester {}", points + 8)));
    // Columns are numbered by player but stand in order of place. With places 1, 3 and 2, the
    // third player's column comes between the other two.
    EXPECT_LT(game.find("resultColumn0")->x(), game.find("resultColumn2")->x());
    EXPECT_LT(game.find("resultColumn2")->x(), game.find("resultColumn1")->x());

    game.tap("resultShare");
    ASSERT_EQ(game.desktop.shares.size(), 1U);
    EXPECT_THAT(game.desktop.shares[0].text, HasSubstr(fmt::format("Tester has recorded {} points", points + 8)));
    game.closeStandIn();
    leaveResult(game);

    // The rests are 330, 600 and 660 seconds.
    openContestEntry(game);
    Node& resting = contestBoxOf(game, kTwenty);
    // Thirty seconds of rest for each level: 20 levels make 600, less the few seconds that the
    // result screen has taken.
    EXPECT_NEAR(animalIn(&resting).getLeftT(), 590, 10);
    // The box of a resting animal has two parts. A touch above the centre selects the animal, and
    // one below, at 23, offers to end the rest for rubies.
    game.tap(resting.localToStage({0, -20}));
    game.tap("applyButton");
    expectMessage(game, "contest_limit_time");

    const Point endRest = resting.localToStage({0, 23});
    const std::int64_t held = game.state().ruby;
    // One ruby is too few, as ending this rest costs 2. The real balance is put back before the
    // second try so that the price can be read from the difference.
    DataMgr::getInstance().setUserRuby(1);
    game.tap(endRest);
    game.click("messageOk");
    expectMessage(game, "not_enough_ruby");
    DataMgr::getInstance().setUserRuby(held);
    game.tap(endRest);
    game.click("messageOk");
    EXPECT_EQ(game.state().ruby, held - 2);
    applyEntrant(game, kTwenty);

    // Skips the whole rest of the level 11 animal, 11 x 30 seconds. The one applied before stays
    // in the team meanwhile, and the two cost 580 together.
    game.skip(330);
    game.wait(0.6);
    applyEntrant(game, kEleven);
    EXPECT_EQ(price(game), 580);
    game.tap("startButton");
    game.awaitScreen(ScreenKey::kContest);
}

TEST(Contest, ARefusedReportLeadsToTheTitleAndLeavesNothingRunning)
{
    Driver game({.start = Start::Developed});
    // Sets the contest up directly and passes by the entry popup, so no start is ever reported and
    // the server has nothing to close.
    game.game().getScreen<InContest>().initData(ContestType::Run, {makeOpponentAnimal("cpu", 20)}, {{}, {}}, 0, 20);
    game.game().changeScreen(ScreenKey::kTown, ScreenKey::kContest);
    game.awaitScreen(ScreenKey::kContest);
    declareOutcome(game, {.places = {3, 1, 2}}); // of a contest that the server never opened
    game.awaitControl("messageOk");
    // The back key must not dismiss this message. The button is the only way on, and it leads to
    // the title.
    game.back();
    EXPECT_EQ(game.state().message, "network_err_intro");
    game.click("messageOk");
    game.awaitScreen(ScreenKey::kIntro);
    EXPECT_THAT(game.game().getScreen<InContest>().children(), IsEmpty());
}

// Both atlases hold the rank labels, so each kind can be looked at through the same frame.
std::weak_ptr<Texture> textureOf(const Atlas& atlas)
{
    // A weak pointer, so that looking at the texture does not keep it alive and spoil the test of
    // its release.
    return atlas.frame("rankTxt", 0).texture;
}

TEST(Contest, LeavingFreesThePicturesOfTheKindPlayedOnly)
{
    struct Case {
        ContestType kind;
        const Atlas& (*played)();
        const Atlas& (*other)();
    };
    for (const auto& [kind, played, other] : {Case{ContestType::Run, Assets::getContestRun, Assets::getContestSlam},
                                              Case{ContestType::Slam, Assets::getContestSlam, Assets::getContestRun}}) {
        SCOPED_TRACE(kind == ContestType::Run ? "race" : "match");
        Driver game({.start = Start::Developed});
        // Taken before the contest starts, so that it marks the texture which has to survive it.
        const std::weak_ptr<Texture> kept = textureOf(other());
        game.game().getScreen<InContest>().initData(kind, {makeOpponentAnimal("cpu", 20)}, {{}, {}}, 0, 20);
        game.game().changeScreen(ScreenKey::kTown, ScreenKey::kContest);
        game.awaitScreen(ScreenKey::kContest);
        const std::weak_ptr<Texture> drawn = textureOf(played());
        declareOutcome(game, {.places = {3, 1, 2}}); // refused: the way out is by the title
        game.awaitControl("messageOk");
        game.click("messageOk");
        game.awaitScreen(ScreenKey::kIntro);
        // The texture goes only when the atlas and the last node that draws it have both let go.
        // This asks the pointer taken earlier and not the atlas, which could load the picture
        // again.
        EXPECT_TRUE(drawn.expired()) << "released, and drawn by nothing";
        // Had the other atlas been freed and loaded again, the old pointer would give null here
        // and could not match the new texture.
        EXPECT_EQ(other().frame("rankTxt", 0).texture, kept.lock()) << "not built anew";
    }
}

TEST(Contest, OddOpponentsStillComeToTheStart)
{
    Driver game({.start = Start::Developed});
    openContestEntry(game);
    for (const Entrant& entrant : {kEleven, kTwenty, kTwentyTwo})
        applyEntrant(game, entrant);
    game.http.urls.clear();
    // Nicknames, photo paths and animals that do not follow the expected form: too long, with
    // markup, with broken bytes, with empty, negative or huge fields, or of an unknown kind. Each
    // still has to end up as an opponent with a figure to play.
    game.game().getCustomPopup<PopContest>().readyContest({
        {"<font color='#f00'>A very long nickname",
         "/../../secret",
         {"ACH01|30|9999|100|100|100", "\xff|", "ASZ77|99"}},
        {"", "/a b.img", {"||||||||", "ABH01|12|-7|1e99|x|", "cpu"}},
    });
    game.awaitScreen(ScreenKey::kContest);
    // The path that climbs out of its folder is not fetched at all, while the one with a space is
    // fetched with the space encoded as %20.
    EXPECT_THAT(game.http.urls, AllOf(Not(Contains(HasSubstr("secret"))), Contains(HasSubstr("/a%20b.img"))));
    EXPECT_TRUE(game.findByText("<font color"));
    EXPECT_THAT(game.overflowingTexts(), IsEmpty());

    game.forgetSounds();
    // The tap comes on top of the normal start. The ready sound may play only once, so the two
    // together must not begin the contest twice.
    game.tap("vsPanel");
    startContest(game);
    EXPECT_THAT(game.audio.playing(), Contains(Sounds::SOUND_READY).Times(1));
    EXPECT_TRUE(game.heard(Sounds::SOUND_GO));

    auto& screen = game.game().getScreen<InContest>();
    screen.usePowerEff({200, 300});
    // While the effect plays, its cover takes touches even far from the effect itself. It must go
    // with the effect, or the controls would stay blocked.
    EXPECT_EQ(game.engine.hitTest({88, 712}), game.find("powerCover"));
    game.wait(0.45);
    EXPECT_FALSE(game.find("powerCover") || game.find("A_powerup"));

    screen.finishStart(3);
    const auto& sign = dynamic_cast<Armature&>(*game.find("A_finish"));
    EXPECT_EQ(sign.childArmature("num").animation(), "i3");
    EXPECT_EQ(sign.childArmature("num_sub").animation(), "i4");
    EXPECT_EQ(sign.childArmature("finishWords").animation(), "en") << "its words are the player's";
}

TEST(Contest, TheTutorialsIsPlayedWithoutTheServer)
{
    Driver game({.start = Start::Developed});
    openContestEntry(game);
    game.tap("raceCard");
    game.click("closeButton");
    game.requests();
    const std::int64_t gold = game.state().gold;
    // Set before init, which looks at it: the tutorial goes to the match even though the race was
    // chosen last.
    DataMgr::getInstance().tutoFlag = true;

    auto& entry = game.game().getCustomPopup<PopContest>();
    entry.init();
    EXPECT_TRUE(game.find("slamCardMark"));
    entry.actTuto1();
    entry.actTuto2();
    const std::int64_t paid = price(game);
    // Refers to the animal's own data and not to the box, so it can still be read after the popup
    // has made way for the contest.
    const AnimalData& entrant = animalIn(game.find("teamBox0"));
    entry.actTuto3();
    game.awaitScreen(ScreenKey::kContest);
    EXPECT_TRUE(game.findByText("CPU2"));
    EXPECT_LE(entrant.getLeftT(), 0);

    declareOutcome(game, {.places = {1, 2, 3}, .score = 5000});
    game.wait(2.9);
    // The declared score of 5000 earns no ranking points here. The total is a fixed looking 1, the
    // points and the climb stay hidden, and the three rows are blank.
    EXPECT_EQ(text(game, "resultTotal"), "1");
    EXPECT_EQ(text(game, "resultPoints"), "(hidden)");
    EXPECT_EQ(text(game, "resultExp"), "11");
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(rankRow(game, row), "0  0 tempThumbImgSS0000");
    EXPECT_EQ(text(game, "resultClimb"), "(hidden)");
    // In a real contest the button comes to answer after the figures. Here it must stay out of
    // reach even though they are done.
    game.wait(0.2);
    EXPECT_FALSE(game.reach(*game.find("resultOk")));
    // The entry price is taken from the account, but nothing is sent: the log was emptied at the
    // start and must still be empty.
    EXPECT_EQ(game.state().gold, gold - paid);
    EXPECT_THAT(game.requests(), IsEmpty());
}

TEST(ContestResult, ShowsTheNeighboursThatThereAre)
{
    Driver game({.start = Start::Developed});
    // Carries the player's own number from the save, which is how a neighbour can be told to be
    // the player and not somebody else.
    const ContestStanding::Neighbour me{*SaveMgr::getInstance().getCustno(), "Me", "/me.png", 70};
    const ContestStanding::Neighbour ann{"1", "Ann", "/ann.png", 90}, bob{"2", "Bob", "", 50};
    // Each standing gives the rank before, the rank now, the points and the neighbours. The rows
    // are numbered one before, at and one after the rank now, so rank 7 gives 6, 7 and 8. The
    // climb is the difference, 32 - 7 = 25, and is hidden when the rank stays or falls.
    const struct {
        ContestStanding standing;
        std::array<std::string, 3> rows;
        std::string climb;
    } cases[] = {
        {{32, 7, 70, {ann, me, bob}}, {"6 Ann 90", "7 Me 70", "8 Bob 50"}, "25"},
        {{1, 1, 70, {me, bob, ann}}, {"0  0", "1 Me 70", "2 Bob 50"}, "(hidden)"},
        {{1, 1, 70, {me, bob}}, {"0  0", "1 Me 70", "2  0"}, "(hidden)"},
        {{8, 9, 70, {ann, me}}, {"8 Ann 90", "9 Me 70", "10  0"}, "(hidden)"},
        {{1, 1, 70, {me}}, {"0  0", "1  0", "2  0"}, "(hidden)"},
        {{5, 4, 70, {}}, {"3  0", "4  0", "5  0"}, "1"},
    };
    // Filled so that the last check means something: the player comes third here, and that result
    // must leave the cached ranking in place.
    BoardMgr::getInstance().setRankList(ContestType::Run, RankType::Total, {.rows = RankList(1)});
    game.http.urls.clear();
    std::vector<double> marks;
    for (const auto& [standing, rows, climb] : cases) {
        auto& result = game.game().add<PopResult>(game.game(), game.game().getScreen<InContest>());
        result.init({ContestType::Run, {{{"Me", ""}}}, {3, 1, 2}, {}, standing});
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(rankRow(game, row), rows.at(row) + " tempThumbImgSS0000");
        EXPECT_EQ(text(game, "resultClimb"), climb);
        if (const Node* mark = game.find("upMark0000"))
            marks.push_back(mark->x());
        // Removed on each pass, since the next result uses the same names and the lookup has to
        // find the new one. The reference must not be used after this.
        result.removeFromParent();
    }
    ASSERT_EQ(marks.size(), 2U) << "a mark only with a climb";
    EXPECT_DOUBLE_EQ(marks[1] - marks[0], 10) << "the climb of 25 has its mark a digit further left than that of 1";
    EXPECT_THAT(game.http.urls, AllOf(Contains(HasSubstr("/ann.png")), Not(Contains(HasSubstr("/me.png")))))
        << "the player's own row above a leader shows no photo";
    EXPECT_EQ(BoardMgr::getInstance().myRunTotalPoint(), 70);
    EXPECT_TRUE(BoardMgr::getInstance().getRankList(ContestType::Run, RankType::Total)) << "third place changes none";
}

TEST(PowerShop, SellsPacksAndPaysForAVideoEveryThreeMinutes)
{
    Driver game({.start = Start::Developed, .account = {.rubies = 150, .powerUps = 90}});
    openContestEntry(game);
    const std::int64_t rubies = game.state().ruby;
    game.click("powerShopButton");
    game.click("smallPackButton");
    expectMessage(game, "succ_inapp");
    EXPECT_EQ(text(game, "powerBadge"), "92");
    game.click("largePackButton");
    expectMessage(game, "succ_inapp");
    // The badge stops at 99 but the stock does not: 92 and the 12 of the large pack make 104, and
    // that is what is kept.
    EXPECT_EQ(text(game, "powerBadge"), "99");
    game.click("largePackButton");
    expectMessage(game, "not_enough_ruby");
    EXPECT_EQ(DataMgr::getInstance().powerup, 104);
    // The two packs cost 120 together. The refused third purchase must take nothing from what is
    // left.
    EXPECT_EQ(game.state().ruby, rubies - 120);

    game.tap("videoButton");
    game.watchVideo();
    // Minutes and the first digit of the seconds run together, so "025" means between 2:50 and
    // 2:59. Leaving out the last digit makes room for the time the video's closing takes.
    EXPECT_EQ(text(game, "minutes") + text(game, "seconds").substr(0, 1), "025");
    expectMessage(game, "ad_reward_powerup");
    EXPECT_GT(DataMgr::getInstance().powerup, 104);
    game.click("videoButton");
    EXPECT_TRUE(game.engine.active()) << "no video opens during the countdown";

    // Leaving the town frees the shop, open or not. The countdown goes on.
    game.game().changeScreen(ScreenKey::kTown, ScreenKey::kTown);
    game.wait(2);
    EXPECT_THAT(game.state().popups, Not(Contains("PopContestShop")));
    // With the waits on either side a little over a minute has gone, so the countdown from three
    // minutes reads 1 in its minutes. It runs on while the shop does not exist.
    game.skip(60);
    openContestEntry(game);
    game.click("powerShopButton");
    EXPECT_EQ(text(game, "minutes"), "01");

    // With no source of videos the shop drops both the button and the countdown. Once there is one
    // again the countdown is back where it would have been, as the 120 seconds skipped next are
    // enough to end it.
    AdMgr::getInstance().init({});
    game.wait(5);
    EXPECT_FALSE(game.find("videoButton") || game.find("videoCountdown"));
    AdMgr::getInstance().init({.video_unity = 1});
    game.wait(5);
    EXPECT_TRUE(game.find("videoCountdown"));
    game.skip(120);
    game.waitFrames(1);
    EXPECT_FALSE(game.find("videoCountdown"));
    game.tap("videoButton");
    // A video that is closed early pays nothing and starts no countdown, so the player can try
    // again at once.
    game.closeVideoEarly();
    expectMessage(game, "ad_reward_fail");
    EXPECT_FALSE(game.find("videoCountdown"));
}

} // namespace
} // namespace mirrowen::test
