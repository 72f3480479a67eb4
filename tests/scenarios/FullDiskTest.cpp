// A disk that refuses every write in the middle of play: the game goes on, says so, and the next start finds the last
// good saves whole.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/TownMgr.h"
#include "support/AnotherRun.h"
#include "support/CageVisit.h"
#include "support/SavedFiles.h"
#include "support/TownPlay.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace mirrowen::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// These two names serve both to look up the saves and to match the complaints in the output, so
// they have to be the exact file names.
constexpr std::string_view kUserFile = "com.qor.mirwo.userdata";
constexpr std::string_view kAnimalFile = "com.qor.mirwo.animal";

// Feeds one animal in the third cage and returns to the town. The animal is brought forward first,
// or another one standing in front could catch the tap. The second of waiting gives it time to
// eat.
void feedOnce(Driver& game)
{
    enterCage(game, 2);
    game.tap(bringForward(game, "ACW02"));
    game.tap("cageFeedButton");
    game.wait(1);
    game.findWayOut();
}

// Buys one draw in the shop, confirms it and closes whatever it leaves open, so the next step
// starts from the town.
void drawOnce(Driver& game)
{
    game.click("shopButton");
    game.click("buyButton1");
    game.click("messageOk");
    game.findWayOut();
}

// Orders feed from the first mill. It has to start in the town, because the plot is tapped there.
void orderFeed(Driver& game)
{
    tapPlot(game, "E0");
    game.click("makeFeedButton");
    game.findWayOut();
}

TEST(FullDisk, PlayGoesOnSaysWhichFileAndWhyAndTheLastGoodSavesReadBack)
{
    const TempFolder data;
    const DriverOptions options{.start = Start::Developed, .data = data.path()};
    inAnotherRun(
        [&] {
            Driver game(options);
            // Feeding once while the disk still works makes the game write both files, so there is
            // a good state to compare with.
            feedOnce(game);
            const auto good = savesIn(data.path());
            ASSERT_TRUE(good.contains(std::string(kUserFile)) && good.contains(std::string(kAnimalFile)));

            game.disk.refusing = true; // until this run ends
            const std::int64_t feed = game.state().feed;
            feedOnce(game);
            EXPECT_LT(game.state().feed, feed) << "a bite was eaten";
            const int animals = AnimalMgr::getInstance().getAnimalNum();
            drawOnce(game);
            EXPECT_EQ(AnimalMgr::getInstance().getAnimalNum(), animals + 1) << "the drawn animal came";
            const FeedSave mills = FeedMgr::getInstance().getSaveObj();
            // Worked out before the order, from the price of the first choice, because the order
            // itself changes the gold.
            const std::int64_t paid = game.state().gold - FeedMgr::getInstance().getFeedMakePrice(0);
            orderFeed(game);
            EXPECT_NE(FeedMgr::getInstance().getSaveObj(), mills) << "the mill took the order";
            EXPECT_EQ(game.state().gold, paid);

            EXPECT_EQ(game.state().screen, "town");
            EXPECT_EQ(game.state().message, "");
            // Compares the saves with those from before the refusal: a failed write may neither
            // shorten nor remove the old file.
            EXPECT_EQ(savesIn(data.path()), good);
        },
        AllOf(HasSubstr(fmt::format("mirrowen: could not write {}: No space left on device\n", kUserFile)),
              HasSubstr(fmt::format("mirrowen: could not write {}: No space left on device\n", kAnimalFile))));

    const auto good = savesIn(data.path());
    // The expected values come from the file rather than from the first run's last state, since
    // what was played after the refusal was never saved.
    const auto saved = nlohmann::json::parse(good.at(std::string(kUserFile)));
    Driver game(options);
    game.findWayOut();
    EXPECT_EQ(game.state().gold, saved.at("gold").get<std::int64_t>());
    EXPECT_EQ(game.state().feed, saved.at("feed").get<std::int64_t>());
    // Reading the saves back must not leave any file marked as broken behind.
    for (const auto& entry : fs::directory_iterator(data.path()))
        EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << entry.path();
}

} // namespace
} // namespace mirrowen::test
