// Picture notices: from the server's settings to the screen, their cache, their links and hide-for-today.
#include "game/gameManager/SaveMgr.h"
#include "game/main/Const.h"
#include "game/ui/PopImgNotice.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <fstream>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr double kDay = 24 * 60 * 60;

// Puts a blank picture where the test's server looks for notices. Its size is what tells one
// picture from another in the checks.
void publish(const TempFolder& data, const std::string& name, int width, int height)
{
    const auto file = data.path() / "server" / "notice" / name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement.
    std::ofstream(file, std::ios::binary) << Bitmap(width, height).encodePng();
}

// The notices are handed over first, and one call then shows them in that order.
void show(Driver& game, const std::vector<std::pair<std::string, std::string>>& filesAndLinks)
{
    for (const auto& [file, link] : filesAndLinks)
        game.game().getCustomPopup<PopImgNotice>().initData(file, link);
    game.game().showCustomPopup(Const::POPUP_IMG_NOTI);
}

// An empty rectangle when there is no picture, so that callers can compare without a null check.
Rect picture(const Driver& game)
{
    const Node* node = game.find("noticePicture");
    return node ? node->stageBounds() : Rect{};
}

TEST(PictureNotices, AreShownInTurnCachedAndHiddenForTheDay)
{
    // Declared before the game, so the folder is removed after the game that uses it is gone.
    const TempFolder data;
    publish(data, "new year.png", 400, 500);
    publish(data, "sale.png", 300, 200);
    DriverOptions options{.data = data.path()};
    options.config.notices = {{.type = "notice_img", .textOther = "new year.png", .data = "https://example.com/party"},
                              {.type = "notice_img", .textOther = "sale.png"}};
    Driver game(options);
    // The account needs the game's own id and clock, so it can be written only once the Driver
    // exists, but it has to be there before the town is entered.
    DevelopedAccount().write(data.path() / "server", game.desktop.adId, game.clock.epochSeconds());
    game.enterTown();

    game.awaitControl("noticePicture");
    // Pictures are centred on (240, 400): 40 + 400 / 2 and 150 + 500 / 2 here, 90 + 300 / 2 and
    // 300 + 200 / 2 for the next. The close button ends at the picture's right edge, 40 + 400 =
    // 440.
    EXPECT_EQ(picture(game), (Rect{40, 150, 400, 500}));
    EXPECT_EQ(game.find("noticeClose")->stageBounds().right(), 440);
    game.click("hideTodayBox");
    game.click("noticePicture");
    EXPECT_EQ(picture(game), (Rect{90, 300, 300, 200}));
    // The second notice has no link, so a click just closes it, and the list below holds the first
    // one's link alone.
    game.click("noticePicture");
    EXPECT_FALSE(game.isOpen("PopImgNotice"));
    EXPECT_THAT(game.desktop.links, ElementsAre("https://example.com/party"));

    EXPECT_FALSE(SaveMgr::getInstance().loadPopNotiLocal()) << "the tick stayed for the second notice";
    game.skip(kDay);
    EXPECT_TRUE(SaveMgr::getInstance().loadPopNotiLocal());

    // With the network down the picture can come from the cache alone.
    game.net(Net::Down);
    show(game, {{"new year.png", ""}});
    game.wait(0.1);
    EXPECT_EQ(picture(game).width, 400);
}

TEST(PictureNotices, OddNamesAndLinksAndLatePicturesDoNoHarm)
{
    const TempFolder data;
    Driver game({.start = Start::Developed, .data = data.path()});
    publish(data, "late.png", 100, 100);
    publish(data, "sale.png", 300, 200);
    show(game, {{"late.png", "https://example.com/late"},
                {"../accounts.png", ""},
                {"sale.png", "file:///etc/passwd"},
                {"missing.png", "https://example.com/missing"}});

    // The late picture arrives after its notice has been closed and must not turn up in the next
    // one, whose name points out of the folder and is not even asked for.
    game.game().getCustomPopup<PopImgNotice>().hide(); // before its picture has come
    game.wait(0.5);
    EXPECT_TRUE(picture(game).empty());
    EXPECT_THAT(game.http.urls, Not(Contains(HasSubstr("accounts.png"))));

    game.click("noticeClose");
    EXPECT_EQ(picture(game).width, 300);
    // The first click opens no link, as the address is not one of the web, and moves on to the
    // missing picture.
    game.click("noticePicture");
    game.click("noticePicture"); // it stays in view behind the missing one, but no longer reacts
    EXPECT_TRUE(game.isOpen("PopImgNotice"));
    game.click("noticeClose");
    EXPECT_FALSE(game.isOpen("PopImgNotice"));

    EXPECT_THAT(game.desktop.links, IsEmpty());
    // A picture that arrived is stored, and a failed download leaves no entry behind.
    EXPECT_TRUE(game.storage.exists("com.qav.notice.sale.png"));
    EXPECT_FALSE(game.storage.exists("com.qav.notice.missing.png"));
}

} // namespace
} // namespace mirrowen::test
