// The exit dialog and the title screen's banner, with the pictures and links of other games that the server sends.
#include "game/manager/HouseAdMgr.h"
#include "game/net/Hosts.h"
#include "game/ui/PopMsg.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "support/AnotherRun.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Writes a blank PNG of the given size where the local server serves promotion pictures from. All
// these pictures are empty, so the tests tell them apart by their width alone.
void publish(const TempFolder& data, const std::string& name, int width, int height)
{
    const auto file = data.path() / "server" / "promo" / name;
    // An ofstream creates no folders. Without this the write would fail silently and the server
    // would have nothing to send.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << Bitmap(width, height).encodePng();
}

// The device's own files, by their paths inside the data folder, without the local server's.
std::set<std::string> deviceFiles(const TempFolder& data)
{
    std::set<std::string> files;
    // The walk yields folders as well as files, so a comparison of two such sets also notices a
    // new empty folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
        if (auto path = std::filesystem::relative(entry.path(), data.path()).string(); !path.starts_with("server"))
            files.insert(std::move(path));
    return files;
}

// Counts over every address the Driver has asked for since it started. A later expectation
// therefore has to include the fetches of earlier steps.
auto fetches(const Driver& game, std::string_view part)
{
    return std::ranges::count_if(game.http.urls, [&](const auto& url) { return url.find(part) != std::string::npos; });
}

TEST(ExitDialog, ComesLastForTheBackKeyFollowsTheWindowAndQuits)
{
    Driver game({.start = Start::Developed, .lang = "ja"});
    tapPlot(game, "F4");
    // The message lies on top of the plot's window, so there are two layers to close. The first
    // back takes only the message and the second only the window, and neither may bring up the
    // exit dialog.
    PopMsg::getInstance().init("no_event");
    game.back();
    EXPECT_EQ(game.state().message, "");
    EXPECT_TRUE(game.isOpen("PopTownInfo"));
    game.back();
    game.wait(0.5);
    EXPECT_FALSE(game.isOpen("PopTownInfo"));
    EXPECT_FALSE(game.find("PopExit"));

    game.back();
    EXPECT_TRUE(game.find("mediumAd"));
    EXPECT_FALSE(game.game().touchable());
    EXPECT_EQ(game.find("exitOk")->frameName(), "exitOk0001") << "Japanese has the English labels";
    // The earlier sounds are dropped so that the check below covers just this back, which must
    // close the dialog silently.
    game.forgetSounds();
    game.back();
    EXPECT_FALSE(game.find("PopExit") || game.find("mediumAd"));
    EXPECT_TRUE(game.game().touchable());
    EXPECT_THAT(game.audio.played(), IsEmpty());

    game.back();
    game.click("exitCancel");
    EXPECT_FALSE(game.find("PopExit") || game.desktop.quitRequested());

    game.back();
    // Twice 480 by 800 keeps the proportions, so the button's centre in stage units stays put. The
    // wide window that follows has to bring in another background frame, and after the return to
    // 480 by 800 the same open dialog must still take a tap.
    game.engine.handle(input::Resize{960, 1600});
    EXPECT_EQ(game.find("exitOk")->stageBounds().centre(), (Point{90, 680}));
    game.engine.handle(input::Resize{800, 480});
    EXPECT_TRUE(game.find("exitBg0005"));
    game.engine.handle(input::Resize{480, 800});
    game.tap("exitOk");
    EXPECT_TRUE(game.desktop.quitRequested());
}

TEST(ExitDialog, ShowsFourOfTheFirstEightIconsAndLogsATap)
{
    // Declared before the Driver and so destroyed after it: the folder has to exist for as long as
    // the game may read or write in it.
    const TempFolder data;
    DriverOptions options{.data = data.path()};
    for (int i = 0; i < 10; ++i) {
        publish(data, fmt::format("icon{}.png", i), 100, 100);
        options.config.exitIcons.push_back({"a&b", "https://example.com/", fmt::format("/upload/promo/icon{}.png", i)});
    }
    Driver game(options);
    game.awaitControl("newGameButton");
    game.back();

    // Ten icons are offered, but only eight are ever asked for, although the dialog has room for
    // four.
    EXPECT_EQ(fetches(game, "/promo/icon"), 8);
    std::vector<double> lefts;
    for (const auto& entry : game.tree())
        if (entry.node->name() == "exitIcon")
            lefts.push_back(entry.bounds.x);
    // Four columns 106 apart: 36, 142, 248 and 354. The order is left open because the tree need
    // not list the icons from left to right.
    EXPECT_THAT(lefts, testing::UnorderedElementsAre(36, 142, 248, 354));

    game.click("exitIcon");
    // The ampersand in the code must arrive as %26, or the server would read "b" as a parameter of
    // its own. The value after "ran=" varies, so the match stops before it.
    EXPECT_EQ(fetches(game, "/minigame/house_icon_log.php?gid=a%26b&c_type=icon&ran="), 1);
    EXPECT_THAT(game.desktop.links, ElementsAre("https://example.com/"));
    EXPECT_TRUE(game.find("PopExit"));
}

TEST(ExitDialog, RetriesAnIconFiveTimesAndFollowsNoOddLink)
{
    const TempFolder data;
    DriverOptions options{.data = data.path()};
    // One icon that turns up late and has a link that is not for the web, one that never turns up,
    // and one whose path climbs out of the upload folder.
    options.config.exitIcons = {{"late", "file:///etc/passwd", "/upload/promo/late.png"},
                                {"gone", "https://example.com/", "/upload/promo/gone.png"},
                                {"odd", "https://example.com/", "/upload/../secret.png"}};
    Driver game(options);
    game.wait(5);
    publish(data, "late.png", 100, 100);
    game.wait(20);
    // Two tries fail before the picture is published and the third gets it, which ends the
    // retries. The missing one is asked for six times, the first try and five more, and the odd
    // path not even once.
    EXPECT_EQ(fetches(game, "late.png"), 3);
    EXPECT_EQ(fetches(game, "gone.png"), 6);
    EXPECT_EQ(fetches(game, "secret.png"), 0);

    game.back();
    // Only the late icon has a picture, so it is the one that gets the tap. The tap is still
    // logged, but the file link is not opened.
    game.click("exitIcon");
    EXPECT_EQ(fetches(game, "gid=late"), 1);
    EXPECT_THAT(game.desktop.links, IsEmpty());
}

TEST(Banner, IsFetchedOnceAndThenServedFromItsCacheFolder)
{
    const TempFolder data;
    const auto cached = data.path() / "com.qav.housead/.img/other.png";
    publish(data, "other.png", 480, 80);
    DriverOptions options{.lang = "ja", .data = data.path()};
    // Short enough for the first run to see the banner both halfway through its time, after two
    // seconds, and gone after four.
    options.config.promotionSeconds = 4;
    // The first entry has by far the greater weight, yet the banner must be the second: the entry
    // with the code "mirwo" is passed over before any weighing.
    options.config.promotions = {{.code = "mirwo", .picture = "own.png", .weight = 1000},
                                 {.code = "other", .url = "https://example.com/other", .picture = "other.png"}};
    inAnotherRun([&] {
        Driver game(options);
        game.click("houseBanner");
        EXPECT_EQ(fetches(game, "other.png"), 1);
        // The link from the configuration gets the player's language added as a query.
        EXPECT_THAT(game.desktop.links, ElementsAre("https://example.com/other?LANG=ja"));
        game.wait(2);
        EXPECT_TRUE(game.find("houseBanner"));
        game.wait(2);
        EXPECT_FALSE(game.find("houseBanner"));
    });
    const auto picture = readFile(cached);
    ASSERT_TRUE(picture);
    EXPECT_EQ(Bitmap::decode(*picture)->width(), 480);
    // The cache is a folder named ".img" inside another folder. This catches a path joined without
    // the slash, which would put the pictures beside that folder instead.
    EXPECT_THAT(deviceFiles(data), Not(Contains(HasSubstr("housead.img"))));

    publish(data, "other.png", 200, 40); // a new picture under the old name
    // Long enough that the banner cannot run out by itself, so its absence at the end is due to
    // entering the town.
    options.config.promotionSeconds = 100;
    Driver game(options);
    game.awaitControl("houseBanner");
    // The size of the first picture, not of the 200 by 40 one now on the server, so the banner
    // came from the cache.
    EXPECT_EQ(game.find("houseBanner")->stageBounds(), (Rect{0, 0, 480, 80}));
    EXPECT_EQ(fetches(game, "other.png"), 0);
    EXPECT_EQ(readFile(cached), picture) << "a cached picture is never replaced";
    game.enterTown();
    EXPECT_FALSE(game.find("houseBanner"));
}

TEST(Banner, IsChosenByWeightAndTrustsNeitherNameNorLink)
{
    const TempFolder data;
    publish(data, "a.png", 100, 50);
    publish(data, "b.png", 200, 50);
    Driver game({.data = data.path()});
    game.awaitControl("newGameButton");
    // Shows one choice of banners and returns the width of the picture that came up, or 0 if there
    // was none. The old banner is hidden first, so a refused picture cannot be mistaken for the
    // one before it.
    const auto show = [&](const std::vector<HouseAd>& ads, std::string_view folder = "/upload/promo/") {
        game.game().houseAd().hide();
        game.game().houseAd().init(ads, hosts().web + std::string(folder), 10, 0);
        game.wait(0.1);
        const Node* banner = game.find("houseBanner");
        return banner ? banner->width() : 0;
    };

    const std::vector<HouseAd> two{{.url = "market://details?id=a", .img = "a.png", .score = 30},
                                   {.url = "file:///market", .img = "b.png", .score = 10}};
    // The weights 30 and 10 add up to 40. A draw of 0.74 lands at 29.6, inside the first 30, and
    // 0.76 at 30.4, just past it, so the pair of draws pins down the border between the two.
    game.random.always(0.74); // the shuffles then leave the order alone
    EXPECT_EQ(show(two), 100);
    game.tap("houseBanner");
    game.random.always(0.76);
    EXPECT_EQ(show(two), 200);
    game.tap("houseBanner");
    // Both banners were tapped, but only the market link was followed. The other has "market" in
    // its path and is still refused for its scheme.
    EXPECT_THAT(game.desktop.links, ElementsAre("market://details?id=a"));
    EXPECT_EQ(show({{.img = "a.png"}, {.img = "b.png"}}), 100) << "no weights at all";

    int times = 1;
    // With a folder in its name the picture is fetched anew each time. The count starts at 2
    // because the plain "a.png" above was already fetched once. A leading slash must give the same
    // address, without a doubled slash.
    for (const std::string img : {"promo/a.png", "promo/a.png", "/promo/a.png", "/promo/a.png"}) {
        EXPECT_EQ(show({{.img = img, .score = 1}}, "/upload/"), 100) << img;
        EXPECT_EQ(fetches(game, "/upload/promo/a.png"), 1 + times++) << img << " is never cached";
    }
    // A real picture under the name of a save. If a name could climb out of the cache folder,
    // "../save" would show up as a banner 300 wide instead of none.
    const std::string save = Bitmap(300, 50).encodePng();
    ASSERT_TRUE(game.storage.write("save", save));
    const auto files = deviceFiles(data);
    for (const std::string img : {"../save", "../../../save", "..", "", "/tmp/a.png", "promo/../a.png", "a\\b.png"})
        show({{.img = img, .score = 1}});
    EXPECT_EQ(show({{.img = "../save", .score = 1}}), 0);
    EXPECT_EQ(game.storage.read("save"), save);
    EXPECT_EQ(deviceFiles(data), files) << "nothing was written, inside the cache or outside it";
    EXPECT_THAT(game.http.urls, Not(Contains(HasSubstr("../"))));
}

TEST(Banner, PassesOnAnAlertWithOneButtonOrTwo)
{
    Driver game({.start = Start::Developed});
    std::string chosen;
    // The label is captured by value because the answer runs long after this call has returned,
    // while the record of choices is shared by reference.
    const auto answer = [&](const std::string& label) { return Alert::Answer{label, [&, label] { chosen += label; }}; };

    game.game().houseAd().showAlert("News", "A new game is out.", answer("Fine"));
    game.wait(0.5);
    ASSERT_TRUE(game.find("Fine"));
    // A lone button belongs in the middle of the stage, give or take a unit for rounding.
    EXPECT_NEAR(game.find("Fine")->stageBounds().centre().x, kStageCentre.x, 1);
    game.click("Fine");
    game.game().houseAd().showAlert("News", "Have a look?", answer("Later"), answer("Look"));
    game.click("Look");
    // Each button adds its own label, so this also shows that "Later" was not called along with
    // "Look".
    EXPECT_EQ(chosen, "FineLook");
    EXPECT_FALSE(game.find("alert"));
}

} // namespace
} // namespace mirrowen::test
