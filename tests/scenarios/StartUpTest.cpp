// From the launch logo into the town, and the ways in which that can fail.
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/Intro.h"
#include "platform/Files.h"
#include "support/AnotherRun.h"
#include "support/Driver.h"
#include "support/SavedFiles.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace mirrowen::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kCustnoFile = "com.qor.mirwo.custno";
constexpr std::string_view kUserFile = "com.qor.mirwo.userdata";

TEST(StartUp, AFirstStartMakesAnAccountAndASecondOffersTouchToStart)
{
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.data = data.path()});
        game.wait(0.35);
        EXPECT_THAT(game.requestFlags(), IsEmpty()) << "the logo stays for 0.4 s";

        game.awaitControl("newGameButton");
        EXPECT_EQ(game.requestFlags().size(), 2U) << "the version check and the account check";
        EXPECT_TRUE(game.find("codeButton"));
        EXPECT_FALSE(game.find("continueButton") || game.find("touchPrompt"));
        EXPECT_EQ(std::ranges::count(game.audio.playing(), "music0"), 1);

        game.click("effectButton");
        game.tap("newGameButton");
        game.wait(0.25);
        EXPECT_TRUE(game.findByText("make animal info"));
        game.awaitScreen("town");
        EXPECT_THAT(game.requestFlags(), ElementsAre("new_user_db", "gameinfo"));
        EXPECT_FALSE(game.state().cover);
        EXPECT_FALSE(game.game().getScreen<Intro>().built());
    });

    Driver game({.data = data.path()});
    game.await("the prompt", [&] { return game.find("touchPrompt") != nullptr; });
    EXPECT_TRUE(game.findByText("ID:" + SaveMgr::getInstance().getCustno().value()));
    EXPECT_FALSE(game.find("newGameButton") || game.find("codeButton"));
    EXPECT_TRUE(game.find("effBtn0003")) << "effects are still off";

    game.enterTown();
    EXPECT_THAT(game.requestFlags(), Contains("gameinfo"));
    EXPECT_THAT(game.audio.played(), ElementsAre("music0"));
}

TEST(StartUp, AnUnreachableServerEndsInAMessage)
{
    Driver game;
    game.net(Net::Down);
    game.wait(3);
    EXPECT_EQ(game.state().message, "network_err_exit");
    EXPECT_FALSE(game.state().cover);
    EXPECT_FALSE(game.find("newGameButton"));
}

// Going on as a device without an account would offer the server's save of this device, and its Continue would write
// the server's older gold and feed over the device's own.
TEST(StartUp, AnUnreadablePlayerNumberStopsTheStartAndEveryFileStays)
{
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        game.findWayOut();
    });
    // The device has earned since the server last heard of it, so that only its own save gives these.
    const fs::path userFile = data / kUserFile;
    auto user = nlohmann::json::parse(readFile(userFile).value());
    user["gold"] = user["gold"].get<std::int64_t>() + 3;
    user["feed"] = user["feed"].get<std::int64_t>() - 6480;
    ASSERT_TRUE(replaceFile(userFile, user.dump(), fs::perms::owner_read | fs::perms::owner_write));
    const auto saves = savesIn(data.path());
    ASSERT_TRUE(saves.contains(std::string(kCustnoFile)));

    inAnotherRun(
        [&] {
            Driver game({.data = data.path()});
            game.disk.unreadable.emplace(kCustnoFile);
            game.wait(3);
            EXPECT_EQ(game.state().message, "network_err_exit");
            EXPECT_FALSE(game.state().cover);
            EXPECT_THAT(game.requestFlags(), ElementsAre("verchk")) << "nothing is asked about the device";
            EXPECT_FALSE(game.find("continueButton") || game.find("newGameButton") || game.find("touchPrompt"));
            EXPECT_EQ(savesIn(data.path()), saves);
        },
        AllOf(HasSubstr(fmt::format("mirrowen: could not read {}: Input/output error\n", kCustnoFile)),
              HasSubstr("mirrowen: the game cannot start without the player number")));
    EXPECT_EQ(savesIn(data.path()), saves);

    Driver game({.data = data.path()});
    game.enterTown();
    EXPECT_THAT(game.requestFlags(), AllOf(Contains("gameinfo"), Not(Contains("chk_user_db"))));
    EXPECT_EQ(game.state().gold, user.at("gold").get<std::int64_t>());
    EXPECT_EQ(game.state().feed, user.at("feed").get<std::int64_t>());
}

TEST(StartUp, AnOutdatedGameIsSentToTheStore)
{
    Driver game({.config = {.version = "99.0.0"}});
    game.wait(3);
    EXPECT_EQ(game.state().message, "ver_err");
    game.click("messageOk");
    EXPECT_THAT(game.desktop.links, ElementsAre(StartsWith("market://details?id=")));
    EXPECT_FALSE(game.find("newGameButton"));
}

TEST(StartUp, RepeatedPausesAndResumesLeaveExactlyOneMusic)
{
    Driver game;
    game.awaitControl("newGameButton");
    const auto musics = [&] { return std::ranges::count(game.audio.playing(), "music0"); };

    game.pause();
    game.game().pauseGame();
    EXPECT_EQ(musics(), 0);
    game.resume();
    game.game().continueGame();
    EXPECT_EQ(musics(), 1);

    game.click("musicButton");
    game.pause();
    game.resume();
    EXPECT_EQ(musics(), 0);
    game.click("musicButton");
    EXPECT_EQ(musics(), 1);
}

TEST(StartUp, TheFeversMusicCrossesOverAndGoesWithAPause)
{
    Driver game;
    game.awaitControl("newGameButton");
    SoundMgr& sound = SoundMgr::getInstance();

    sound.playFever();
    game.wait(1.1);
    EXPECT_EQ(game.audio.last("music0").volume(), 0);
    EXPECT_EQ(game.audio.last("music2").volume(), 1);
    sound.endFever();
    game.wait(1.1);
    EXPECT_EQ(game.audio.last("music0").volume(), 1);
    EXPECT_EQ(game.audio.last("music2").volume(), 0);

    sound.playFever();
    game.pause();
    EXPECT_FALSE(game.audio.last("music2").playing());
}

} // namespace
} // namespace mirrowen::test
