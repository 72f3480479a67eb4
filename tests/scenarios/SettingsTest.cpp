// The player's profile, the sound switches, and leaving an account: logout, reset and transfer.
#include "engine/display/Image.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "platform/Files.h"
#include "support/AnotherRun.h"
#include "support/BoardPlay.h"
#include "support/CageVisit.h"
#include "support/ExifTag.h"
#include "support/JpegFile.h"
#include "support/TutorialPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works through the settings popup: nickname, photo, sound switches and the ways out of an
// account. The helpers each carry out one action with the buttons a player has, and belongings
// turns an account into one line of text, so that the states before and after a logout or transfer
// can be compared in one step. Where a test needs several devices or starts of the game,
// inAnotherRun separates them, and folders carry over what the next run has to know. The colours
// are painted into a test photo and read back from the screen.
constexpr Bitmap::Pixel kRed{255, 0, 0, 255};
constexpr Bitmap::Pixel kGreen{0, 255, 0, 255};
constexpr Bitmap::Pixel kBlue{0, 0, 255, 255};

// Red on the left and blue on the right, in a green border that the crop just removes.
Bitmap landscape()
{
    // Inside the border lies a square of 264, from x 68 to 331 and from y 18 to 281, with 132
    // columns of each colour. A crop that is too large or off centre brings green into a corner,
    // and cornersOf reports a g.
    Bitmap picture(400, 300);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = x < 68 || x >= 332 || y < 18 || y >= 282 ? kGreen : x < 200 ? kRed : kBlue;
    return picture;
}

// The corners of a picture on the screen, in reading order, each by its strongest colour; "w" is white.
std::string cornersOf(Driver& game, const Node& picture)
{
    const Bitmap shown = game.engine.capture(picture, picture.localBounds(), 1);
    std::string corners;
    // The samples lie one pixel inside the edges: in a capture 60 wide, at columns 1 and 58.
    for (const int y : {1, shown.height() - 2}) {
        for (const int x : {1, shown.width() - 2}) {
            const auto [r, g, b, a] = shown.at(x, y);
            // White is tested first because it is strong in green too. The limits are loose, as
            // JPEG does not give colours back exactly: (250, 20, 10) still counts as r, and (120,
            // 90, 10) as g, since green is tested before red and blue.
            corners += std::min({r, g, b}) > 250 ? 'w' : g > 80 ? 'g' : r > b ? 'r' : 'b';
        }
    }
    return corners;
}

// A file of nullopt is a picker closed without a choice. The button comes first, because
// answerPick answers the picker that it opens.
void pickPhoto(Driver& game, std::optional<std::string> file)
{
    game.click("photoButton");
    game.desktop.answerPick(std::move(file));
    game.wait(0.3);
}

void rename(Driver& game, std::string_view typed)
{
    game.click("nickButton");
    game.type(typed);
    game.press(input::Key::Enter);
    game.wait(0.3);
}

// Answers each question with OK, in the order given. A caller that names only the first of two
// questions is left with the second still open, which the reset test uses to cancel there.
void confirm(Driver& game, std::string_view button, std::initializer_list<std::string_view> questions)
{
    game.click(button);
    for (const std::string_view question : questions) {
        EXPECT_EQ(game.state().message, question);
        game.click("messageOk");
    }
}

void enterCode(Driver& game, std::string_view code)
{
    game.click("codeButton");
    // OK stays grey while the box is empty. The box is clicked before typing so that the text goes
    // into it.
    EXPECT_TRUE(isGreyed(*game.find("okButton")));
    game.click("codeBox");
    game.type(code);
    game.click("okButton");
}

// What has to survive a logout or a transfer.
std::string belongings(const Driver& game)
{
    // The text reads like "123 gold 50 feed 20 animals 2: 5@0 3@1 ASL01=74": number, amounts, each
    // animal's level with its cage, then the stages of the collection. As it is compared whole,
    // the order within a cage counts as well.
    const AnimalMgr& animals = AnimalMgr::getInstance();
    std::string list = fmt::format("{} gold {} feed {} animals {}:", SaveMgr::getInstance().getCustno().value_or(""),
                                   game.state().gold, game.state().feed, animals.getAnimalNum());
    for (int cage = 0; cage < 10; ++cage)
        for (const AnimalPtr& animal : animals.getFarmAnimalData(cage))
            list += fmt::format(" {}@{}", animal->lv(), cage);
    for (const auto& [kind, level] : animals.getCollectDataObj())
        list += fmt::format(" {}={}", kind, level);
    return list;
}

// Amounts that the server has not been told of.
void earnSomething()
{
    DataMgr::getInstance().incUserGold(1234, true, true);
    DataMgr::getInstance().incUserFeed(567, true);
}

TEST(Settings, ANicknameInAnyScriptIsSavedAndAFailedOneIsTakenBack)
{
    Driver game({.start = Start::Developed});
    const SaveMgr& save = SaveMgr::getInstance();
    game.click("settingsButton");
    EXPECT_EQ(game.find("ownNumber")->shownText(), save.getCustno());

    // An empty name and the name the player already has must send nothing, so the number of
    // requests stays where it is.
    const std::size_t sent = game.http.urls.size();
    rename(game, "");
    rename(game, "Tester");
    EXPECT_EQ(game.http.urls.size(), sent);

    rename(game, "고양이 집사");
    EXPECT_EQ(save.getNick(), "고양이 집사");
    // Fourteen characters are typed and the first twelve kept. The limit counts characters and not
    // bytes, as each of these takes three in UTF-8.
    rename(game, "ねこのまちの村長さんですよね");
    const std::string twelve = "ねこのまちの村長さんです";
    EXPECT_EQ(save.getNick(), twelve);
    EXPECT_THAT(game.overflowingTexts(), IsEmpty());

    game.net(Net::Down);
    // After the failed request the field has to show the last saved name again, not the one just
    // typed.
    rename(game, "Lost");
    EXPECT_EQ(game.state().message, "network_err_continue");
    EXPECT_EQ(game.find("ownNick")->shownText(), twelve);
    game.net(Net::Ok);
    game.click("messageOk");
    game.click("closeButton");

    game.click("likeButton");
    EXPECT_EQ(textIn(*listedRows(game).back(), "nick"), twelve);
}

TEST(Settings, APickedPhotoIsTurnedCroppedUploadedAndSeenInARanking)
{
    Driver game({.start = Start::Developed});
    game.click("settingsButton");
    const Node& photo = *game.find("ownPhoto");
    const std::string jpeg = encodeJpeg(landscape(), 95);

    const std::size_t sent = game.http.urls.size();
    pickPhoto(game, std::nullopt);
    EXPECT_EQ(game.desktop.pickTitle, "Choose a profile photo");
    // Nothing at all, plain text, a JPEG cut off after 300 bytes and a PNG 20,000 pixels wide:
    // each is turned down before a request is sent, and the default picture stays.
    for (const std::string& bad :
         {std::string(), std::string("a letter"), jpeg.substr(0, 300), Bitmap(20'000, 1).encodePng()})
        pickPhoto(game, bad);
    EXPECT_EQ(game.http.urls.size(), sent);
    EXPECT_EQ(photo.frameName(), "tempPhoto0000");

    // The transparent picture shows as white. 77 is no Exif orientation, so red stays on the left.
    // Orientation 8 turns the picture a quarter to the left, which brings the blue half to the top
    // and reads bbrr; 6 turns it to the right and reads rrbb.
    const std::pair<std::string, std::string_view> files[] = {
        {Bitmap(1, 16'000).encodePng(), "wwww"}, // transparent, and as thin as can be
        {withOrientation(jpeg, 77), "rbrb"},
        {withOrientation(jpeg, 8), "bbrr"},
        {withOrientation(jpeg, 6), "rrbb"},
    };
    for (const auto& [file, corners] : files) {
        pickPhoto(game, file);
        EXPECT_EQ(cornersOf(game, photo), corners);
    }

    game.net(Net::Down);
    // Without an orientation this file would show as rbrb. Finding rrbb shows that the failed
    // upload gave way to the photo before it.
    pickPhoto(game, jpeg);
    EXPECT_EQ(game.state().message, "network_err_continue");
    EXPECT_EQ(cornersOf(game, photo), "rrbb");
    game.net(Net::Ok);
    game.click("messageOk");
    game.click("closeButton");

    game.click("rankButton");
    const auto& served = dynamic_cast<const Image&>(*game.find("ownRow")->childByName("photo"));
    // The ranking shows a picture 60 wide, so the photo has gone through the upload and is not the
    // picked file itself.
    EXPECT_EQ(served.frame().size.width, 60);
    EXPECT_EQ(cornersOf(game, served), "rrbb");
}

TEST(Settings, TheSwitchesSilenceTheGameAndAreRemembered)
{
    const TempFolder data;
    // The switches are set in a run of their own. The game started below shares only its folder,
    // so what it shows was read back from there.
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        game.click("settingsButton");
        // The click already obeys the new setting: the first one switches the effects off and is
        // silent, the second is heard, and the third leaves them off for the next run.
        for (const bool on : {false, true, false}) {
            game.forgetSounds();
            game.click("effectSwitch");
            EXPECT_EQ(game.heard(Sounds::SOUND_CLICK), on);
        }
        game.click("rateButton");
        EXPECT_EQ(game.desktop.links.size(), 1U);
    });

    Driver game({.start = Start::Developed, .data = data.path()});
    game.click("settingsButton");
    // Frame 0001 is a switch that is off, and 0000 one that is on. Only the effects were switched,
    // so the music still plays.
    EXPECT_EQ(game.find("effectSwitch")->frameName(), "setupOnOffBtn0001");
    EXPECT_EQ(game.find("musicSwitch")->frameName(), "setupOnOffBtn0000");
    EXPECT_THAT(game.audio.playing(), ElementsAre("music0"));
    game.click("musicSwitch");
    EXPECT_EQ(game.find("musicSwitch")->frameName(), "setupOnOffBtn0001");
    EXPECT_THAT(game.audio.playing(), IsEmpty());
}

TEST(Settings, ALogoutWipesTheDeviceAndContinueBringsEverythingBack)
{
    Driver game({.start = Start::Developed});
    const SaveMgr& save = SaveMgr::getInstance();
    // Added before the account is written down. Since the logout wipes the device, these amounts
    // can only come back if they reached the server first.
    earnSomething();
    const std::string before = belongings(game);
    const auto logOutAndContinue = [&] {
        SCOPED_TRACE(game.state().screen);
        game.click("settingsButton");
        // Leaves the photo picker open on purpose, as the logout has to close it too.
        game.click("photoButton");
        confirm(game, "logoutButton", {"confirm_logout"});
        game.awaitScreen("intro");
        game.awaitControl("continueButton");
        EXPECT_FALSE(game.desktop.picking());
        // Passes only if none of the three is left; a single one still stored fails it.
        EXPECT_FALSE(save.getCustno() || save.loadUserdataLocal() || save.loadCollectdataLocal());
        EXPECT_THAT(save.loadAnimalLocal(), IsEmpty());

        game.enterTown();
        game.wait(1);
        EXPECT_EQ(belongings(game), before);
    };

    // The logout is made once from a friend's town and once from inside a cage, and the second
    // round starts with the account that the first one brought back.
    game.click("friendButton");
    game.awaitScreen("fritown");
    logOutAndContinue();
    enterCage(game, 0);
    logOutAndContinue();
}

TEST(Settings, AResetAsksTwiceAndStartsTheSameNumberAfresh)
{
    Driver game({.start = Start::Developed});
    const SaveMgr& save = SaveMgr::getInstance();
    const auto custno = save.getCustno();
    FeedMgr& mills = FeedMgr::getInstance();
    const std::string idle = mills.getSaveObj().fe;
    // Gives the reset some running work to clear. If the mill did not start, the comparison with
    // idle would prove nothing.
    ASSERT_TRUE(mills.makeFeed(0));
    game.click("settingsButton");
    game.requests();
    // Only the first question is answered. Cancelling at the second must send nothing.
    confirm(game, "resetButton", {"confirm_reset1"});
    game.click("messageCancel");
    EXPECT_THAT(game.requestFlags(), IsEmpty());

    confirm(game, "resetButton", {"confirm_reset1", "confirm_reset2"});
    game.awaitScreen("intro");
    // The mills are the same object as before the reset, so their state in memory has to be
    // cleared along with the files.
    EXPECT_EQ(mills.getSaveObj().fe, idle);
    EXPECT_FALSE(save.loadUserdataLocal() || save.loadCollectdataLocal());
    EXPECT_THAT(save.loadAnimalLocal(), IsEmpty());

    game.enterTown();
    // The number stays, but the account behind it is new: the tutorial runs again from town level
    // 1 and ends at 3.
    EXPECT_EQ(save.getCustno(), custno);
    EXPECT_TRUE(DataMgr::getInstance().tutoFlag);
    EXPECT_EQ(DataMgr::getInstance().townLv(), 1);
    finishTutorial(game);
    EXPECT_FALSE(DataMgr::getInstance().tutoFlag) << "the fresh account is played through its tutorial";
    EXPECT_EQ(DataMgr::getInstance().townLv(), 3);
}

// A logout forgets the collection with the rest of the account: another account may come in next, in the same run, and
// must find none of the stages of the one before, neither in its book nor in its file. Here a second player brings an
// account from a device of their own, after the developed one has left by `leave`.
void playTheNextAccountAfter(const std::function<void(Driver&)>& leave)
{
    const TempFolder device, secondDevice, notes;
    // Starts the developed game once and ends it, so that its server folder exists before the link
    // to it is made.
    inAnotherRun([&] { Driver game({.start = Start::Developed, .data = device.path()}); });
    // Both devices now reach the same accounts. The link has to come before the first game on the
    // second device.
    std::filesystem::create_directory_symlink(device / "server", secondDevice / "server");
    inAnotherRun([&] {
        Driver game({.data = secondDevice.path()});
        game.enterTown();
        finishTutorial(game);
        game.wait(1);
        // This popup may or may not come up, and it would cover the settings button. Its close
        // button is reached through the popup itself, because other popups use the same name.
        if (game.isOpen("PopAttend"))
            game.tap(*game.game().childByName("PopAttend")->childByName("closeButton"));
        game.click("settingsButton");
        confirm(game, "transferButton", {"confirm_data_transper1"});
        // The temporary stream closes at the end of this statement, so the code is in the file
        // when the next run reads it.
        std::ofstream(notes / "code") << game.find("codeText")->shownText();
        game.click("okButton");
        game.awaitScreen("intro");
    });

    Driver game({.start = Start::Developed, .data = device.path()});
    const AnimalMgr& animals = AnimalMgr::getInstance();
    // The first account must own this kind, or an empty collection after it would prove nothing.
    ASSERT_TRUE(animals.getCollectDataObj().contains("ASL01"));
    game.click("settingsButton");
    // Called with the settings open; whatever it does must lead to the title.
    leave(game);
    game.awaitScreen("intro");
    EXPECT_EQ(animals.getCollAnimalKind(), 0);

    enterCode(game, readFile(notes / "code").value());
    game.awaitScreen("town");
    game.wait(1);
    LevelsByKey held; // the animals that the tutorial left are all that the second account has ever had
    for (const AnimalSave& save : animals.getLocalSaveArray()) {
        const AnimalPtr animal = animals.getAnimalDataForIdx(save.idx);
        // A kind seen for the first time starts at 0 and then keeps its highest level: two animals
        // of one kind at levels 1 and 3 give 3.
        held[animal->code] = std::max(held[animal->code], animal->lv());
    }
    // The book is taken by value, so the erasing leaves the manager's own untouched. Entries at 0
    // are kinds not yet reached, which held does not list.
    const auto reached = [](LevelsByKey book) {
        std::erase_if(book, [](const auto& kind) { return kind.second == 0; });
        return book;
    };
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(reached(animals.getCollectDataObj()), held);
    // A missing file counts as an empty book and fails here, since held is known to have entries.
    EXPECT_EQ(reached(SaveMgr::getInstance().loadCollectdataLocal().value_or(LevelsByKey{})), held);
}

TEST(Settings, TheNextAccountStartsItsCollectionEmpty)
{
    playTheNextAccountAfter([](Driver& game) { confirm(game, "logoutButton", {"confirm_logout"}); });
}

// The transfer popup's X logs out as its OK does, and forgets the collection all the same once the server has agreed.
TEST(Settings, TheNextAccountStartsItsCollectionEmptyAfterTheTransferPopupsX)
{
    // The confirmed question opens the popup with the code; its close button is then the one that
    // leaves the account.
    playTheNextAccountAfter([](Driver& game) {
        confirm(game, "transferButton", {"confirm_data_transper1"});
        game.click("closeButton");
    });
}

// The two devices take turns with one folder of accounts.
TEST(Settings, ACodeMovesTheAccountToAnotherDevice)
{
    const TempFolder oldDevice, newDevice, notes;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = oldDevice.path()});
        earnSomething();
        const std::string before = belongings(game);
        // Makes sure that the collection is part of the text, so that the comparison on the new
        // device covers it.
        EXPECT_THAT(before, testing::HasSubstr("ASL01=74"));
        std::ofstream(notes / "belongings") << before;
        game.click("settingsButton");

        confirm(game, "transferButton", {"confirm_data_transper1"});
        game.net(Net::Down);
        game.click("okButton");
        EXPECT_EQ(game.state().message, "network_err_continue");
        EXPECT_EQ(belongings(game), before) << "a failed logout loses nothing";
        game.net(Net::Ok);
        game.click("messageOk");

        // The transfer is asked for again from the start, so the code written down belongs to the
        // attempt that succeeds.
        confirm(game, "transferButton", {"confirm_data_transper1"});
        std::ofstream(notes / "code") << game.find("codeText")->shownText();
        game.click("closeButton");
        game.awaitScreen("intro");
        EXPECT_FALSE(SaveMgr::getInstance().getCustno());
    });

    std::filesystem::create_directory_symlink(oldDevice / "server", newDevice / "server");
    inAnotherRun([&] {
        Driver game({.data = newDevice.path()});
        game.awaitControl("codeButton");
        game.requests();
        // Seven Hangul syllables are turned down without a request, and the popup stays open, as
        // its close button is needed next. The wrong code in Latin letters below gets an error
        // message instead.
        enterCode(game, "일곱글자입니다");
        EXPECT_THAT(game.requestFlags(), IsEmpty());
        game.click("closeButton");

        enterCode(game, "WRONG 123");
        EXPECT_EQ(game.state().message, "err_data_code");
        game.click("messageOk");
        game.wait(2);

        enterCode(game, readFile(notes / "code").value());
        game.awaitScreen("town");
        game.wait(1);
        EXPECT_EQ(belongings(game), readFile(notes / "belongings"));
    });

    // The old device has given the account away, so it offers a new game and nothing to continue.
    Driver game({.data = oldDevice.path()});
    game.awaitControl("newGameButton");
    EXPECT_FALSE(game.find("continueButton"));
}

} // namespace
} // namespace mirrowen::test
