// The collection book, and saving and sharing a picture.
#include "game/gameManager/AnimalMgr.h"
#include "game/util/ScrollSprite.h"
#include "platform/Bitmap.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::Not;

// Walks the whole node tree and keeps only what hangs under PopCollect, so the same frame shown
// elsewhere is not counted. The match is by prefix, so a kind's code counts each of its stage
// pictures. The book must be open, as the result of find is dereferenced.
std::ptrdiff_t countInBook(const Driver& game, std::string_view frameStem)
{
    const Node& book = *game.find("PopCollect");
    return std::ranges::count_if(game.tree(), [&](const auto& entry) {
        return book.contains(*entry.node) && entry.node->frameName().starts_with(frameStem);
    });
}

// Scrolls the kind's entry into reach before clicking it. The list moves up by negative positions,
// so an entry at y 500 asks for -500; with a dragMin of -300 the max stops at -300, the end of the
// list.
void pickKind(Driver& game, std::string_view code)
{
    game.click("kindButton");
    auto& list = dynamic_cast<ScrollSprite&>(*game.find("kindList"));
    list.setSpPos(std::max(list.dragMin(), -game.find(code)->y()));
    game.wait(0.1);
    game.click(code);
}

TEST(CollectionBook, ShowsTheStagesReachedOfThePickedKind)
{
    Driver game({.start = Start::Developed});
    openMenuEntry(game, "collectionButton");
    const AnimalMgr& animals = AnimalMgr::getInstance();
    EXPECT_GT(animals.getCollAnimalKind(), 0);
    EXPECT_EQ(game.find("collectedCount")->shownText(), fmt::format("{}/288", animals.getCollAnimalKind()));

    struct Page {
        std::string_view code;
        int reached, locked, empty;
    };
    // In each row the three counts add up to nine leaves: 2 + 5 + 2 for ACH01. The order matters
    // as well, for the kind picked last, ASW02, is the one that the book must still show when it
    // is reopened below.
    for (const Page& page :
         {Page{"ACH01", 2, 5, 2}, {"ACH02", 1, 6, 2}, {"ACH04", 7, 0, 2}, {"ASL01", 8, 0, 1}, {"ASW02", 0, 8, 1}}) {
        SCOPED_TRACE(page.code);
        pickKind(game, page.code);
        EXPECT_FALSE(game.find("kindList"));
        EXPECT_EQ(game.find("kindName")->shownText(), animals.getAnimalResource(page.code)->name());
        EXPECT_EQ(countInBook(game, page.code), page.reached);
        EXPECT_EQ(countInBook(game, "collBoxMark"), page.locked);
        // A leaf past the last stage is bare: no sky and no ground, as if a picture had failed to come.
        EXPECT_EQ(countInBook(game, "collBoxEmpty"), page.empty);
        EXPECT_EQ(countInBook(game, "collBoxjBg"), page.reached + page.locked);
        // The bar is clipped to the share of stages reached: ACH01 gives 414 * 2 / 7, about 118,
        // and ASW02 gives 0.
        EXPECT_NEAR(game.find("collStageBar0000")->clipRect()->width,
                    414.0 * page.reached / (page.reached + page.locked), 1);
    }

    // The book is closed with its list open, and must come back without the list but with the last
    // kind.
    game.tap(game.find("kindName")->stageBounds().centre());
    EXPECT_TRUE(game.find("kindList"));
    game.click("closeButton");
    openMenuEntry(game, "collectionButton");
    EXPECT_FALSE(game.find("kindList"));
    EXPECT_EQ(game.find("kindName")->shownText(), animals.getAnimalResource("ASW02")->name());
}

TEST(Snapshot, IsSavedAndSharedAndCompletesTheShareEventOnce)
{
    DriverOptions options{.start = Start::Developed};
    options.config.notices = {{.type = "share_evt"}};
    Driver game(options);
    const auto share = [&] {
        game.click("shareButton");
        game.closeStandIn();
        game.wait(0.5);
    };
    const auto rubies = game.state().ruby;

    game.click("cameraButton");
    EXPECT_EQ(game.find("sharedPicture")->stageBounds(), (Rect{96, 140, 288, 480}));
    EXPECT_TRUE(game.find("photoEventBadge0000"));
    game.click("saveButton");
    // An ASSERT, because the next line dereferences begin().
    ASSERT_EQ(game.desktop.pictures.size(), 1U);
    const auto saved = Bitmap::decode(game.desktop.pictures.begin()->second);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 480);

    share();
    EXPECT_EQ(game.desktop.shares.at(0).text, "My Mirrowen!");
    EXPECT_EQ(game.state().message, "ret_share_evt");
    EXPECT_EQ(game.state().ruby, rubies + 20);
    game.click("messageOk");

    // Drops the requests recorded so far, or the first share's share_evt would be found after the
    // second.
    game.requests();
    share();
    EXPECT_THAT(game.requestFlags(), Not(Contains("share_evt")));
    // One picture from the save button and one from each of the two shares.
    EXPECT_EQ(game.desktop.pictures.size(), 3U);

    game.click("closeButton");
    game.click("cameraButton");
    EXPECT_FALSE(game.find("photoEventBadge0000"));
}

} // namespace
} // namespace mirrowen::test
