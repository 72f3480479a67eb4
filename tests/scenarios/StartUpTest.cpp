// From the launch logo into the town, and the ways in which that can fail.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/tables/DecoRules.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/Intro.h"
#include "platform/Files.h"
#include "support/AnotherRun.h"
#include "support/Driver.h"
#include "support/SavedFiles.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>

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
constexpr std::string_view kAnimalFile = "com.qor.mirwo.animal";
constexpr std::string_view kNewItemFile = "com.qor.mirwo.newitem";
constexpr std::string_view kQuestFile = "com.qor.mirwo.questdata2";
constexpr std::string_view kCollectFile = "com.qor.mirwo.collect";
constexpr std::string_view kDecoFile = "com.qor.mirwo.decodata";
constexpr std::string_view kAdvertisingIdFile = "advertising-id";
constexpr auto kPrivate = fs::perms::owner_read | fs::perms::owner_write;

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

// An unreadable file is no absent one. Without the player number the game would offer the server's save of the device,
// whose Continue writes it over the device's own; without the device's id the server takes it for another, refuses the
// account and has its files removed; without a save the run is played on the server's gold and feed, and the next
// start brings the device's back over what it did. An id that cannot be understood is no better than one that cannot
// be read: another in its place is refused the account all the same.
enum class Fault {
    ReadFails, // as on a failing disk
    TooLarge,  // grown, sparse, to far more than the memory holds: read whole, it would end the game
    // What a slip of the hand or of a tool leaves of the device's id
    Emptied,
    CutShort,
    Garbage,
    UpperCase,
};

struct UnreadableFile {
    std::string_view name;
    Fault fault = Fault::ReadFails;
};

std::string_view nameOf(Fault fault)
{
    switch (fault) {
    case Fault::ReadFails: return "";
    case Fault::TooLarge: return "TooLarge";
    case Fault::Emptied: return "Emptied";
    case Fault::CutShort: return "CutShort";
    case Fault::Garbage: return "Garbage";
    case Fault::UpperCase: return "UpperCase";
    }
    return "";
}

void PrintTo(const UnreadableFile& file, std::ostream* out)
{
    *out << file.name << ' ' << nameOf(file.fault);
}

// What the fault leaves of the file's bytes, where it changes them.
std::optional<std::string> spoilt(Fault fault, std::string bytes)
{
    switch (fault) {
    case Fault::Emptied: return "";
    case Fault::CutShort: return bytes.substr(0, bytes.size() - 1);
    case Fault::Garbage: return "\xff\xfe not an id";
    case Fault::UpperCase:
        std::ranges::transform(bytes, bytes.begin(), [](unsigned char letter) { return std::toupper(letter); });
        return bytes;
    case Fault::ReadFails:
    case Fault::TooLarge: break;
    }
    return std::nullopt;
}

// Every file that the start could change: the saves, and the device's id with any copy of it set aside.
std::map<std::string, std::string> filesIn(const fs::path& data)
{
    auto files = savesIn(data);
    for (const auto& entry : fs::directory_iterator(data))
        if (const auto name = entry.path().filename().string(); name.starts_with(kAdvertisingIdFile))
            files[name] = contentOf(entry.path());
    return files;
}

class AnUnreadableFileOfTheAccount : public testing::TestWithParam<UnreadableFile> {};

TEST_P(AnUnreadableFileOfTheAccount, StopsTheStartAndEveryFileStays)
{
    const std::string_view unreadable = GetParam().name;
    const Fault fault = GetParam().fault;
    const bool tooLarge = fault == Fault::TooLarge;
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        game.findWayOut();
    });
    // A short play leaves these out, and a longer one writes them.
    const std::map<std::string_view, std::string_view> standIns = {
        {kAnimalFile, R"({"animal_data":[]})"}, {kNewItemFile, R"({"item_data":[]})"}, {kQuestFile, R"({"qd":{}})"}};
    if (const auto standIn = standIns.find(unreadable); standIn != standIns.end()) {
        ASSERT_FALSE(fs::exists(data / unreadable));
        ASSERT_TRUE(replaceFile(data / unreadable, standIn->second, kPrivate));
    }
    // The device has earned since the server last heard of it, so that only its own save gives these.
    const fs::path userFile = data / kUserFile;
    auto user = nlohmann::json::parse(readFile(userFile).value());
    user["gold"] = user["gold"].get<std::int64_t>() + 3;
    user["feed"] = user["feed"].get<std::int64_t>() - 6480;
    ASSERT_TRUE(replaceFile(userFile, user.dump(), kPrivate));
    const std::string sound = readFile(data / unreadable).value();
    if (tooLarge)
        fs::resize_file(data / unreadable, std::uintmax_t{100} << 30);
    if (const auto bytes = spoilt(fault, sound)) {
        ASSERT_TRUE(replaceFile(data / unreadable, *bytes, kPrivate));
    }
    const auto files = filesIn(data.path());
    ASSERT_TRUE(files.contains(std::string(unreadable)));

    const bool misread = fault == Fault::ReadFails || tooLarge;
    const auto saidOnStderr = [&]() -> testing::Matcher<const std::string&> {
        if (!misread) {
            return AllOf(HasSubstr(fmt::format(
                             "mirrowen: the game cannot start without {}, which cannot be understood;", unreadable)),
                         Not(HasSubstr("aside")));
        }
        return AllOf(
            HasSubstr(fmt::format("mirrowen: could not read {}: {}\n", unreadable,
                                  tooLarge ? "File too large" : "Input/output error")),
            HasSubstr(fmt::format("mirrowen: the game cannot start without {}, which cannot be read;", unreadable)));
    };
    inAnotherRun(
        [&] {
            std::set<std::string, std::less<>> failing;
            if (fault == Fault::ReadFails)
                failing.emplace(unreadable);
            Driver game({.data = data.path(), .unreadable = failing});
            // The box holds the game still until it is closed, so it waits until the logo no longer hides the game's
            // own message.
            game.await("the desktop's box", [&] {
                EXPECT_TRUE(game.desktop.told.empty() || !game.find("launchLogo"));
                return !game.desktop.told.empty();
            });
            game.wait(3);
            EXPECT_EQ(game.state().message, "network_err_exit");
            EXPECT_FALSE(game.state().cover);
            if (unreadable == kAdvertisingIdFile)
                EXPECT_THAT(game.requestFlags(), IsEmpty()) << "no other id speaks for the device";
            else
                EXPECT_THAT(game.requestFlags(), ElementsAre("verchk")) << "nothing is asked about the device";
            EXPECT_FALSE(game.find("continueButton") || game.find("newGameButton") || game.find("touchPrompt"));
            EXPECT_EQ(filesIn(data.path()), files);
            ASSERT_EQ(game.desktop.told.size(), 1U);
            EXPECT_THAT(game.desktop.told[0].text, AllOf(HasSubstr((data / unreadable).string()),
                                                         HasSubstr(tooLarge  ? "far larger than a save can be"
                                                                   : misread ? "input/output error"
                                                                             : "cannot be understood"),
                                                         HasSubstr("starting again")));
        },
        saidOnStderr());
    EXPECT_EQ(filesIn(data.path()), files);
    // As the player puts it right
    if (tooLarge)
        fs::resize_file(data / unreadable, sound.size());
    if (!misread) {
        ASSERT_TRUE(replaceFile(data / unreadable, sound, kPrivate));
    }

    Driver game({.data = data.path()});
    game.enterTown();
    EXPECT_THAT(game.requestFlags(), AllOf(Contains("gameinfo"), Not(Contains("chk_user_db"))));
    EXPECT_EQ(game.state().gold, user.at("gold").get<std::int64_t>());
    EXPECT_EQ(game.state().feed, user.at("feed").get<std::int64_t>());
}

INSTANTIATE_TEST_SUITE_P(StartUp, AnUnreadableFileOfTheAccount,
                         testing::Values(UnreadableFile{kAdvertisingIdFile}, UnreadableFile{kCustnoFile},
                                         UnreadableFile{kUserFile}, UnreadableFile{kAnimalFile},
                                         UnreadableFile{kNewItemFile}, UnreadableFile{kQuestFile},
                                         UnreadableFile{kCollectFile}, UnreadableFile{kDecoFile},
                                         UnreadableFile{kUserFile, Fault::TooLarge},
                                         UnreadableFile{kAdvertisingIdFile, Fault::TooLarge},
                                         UnreadableFile{kAdvertisingIdFile, Fault::Emptied},
                                         UnreadableFile{kAdvertisingIdFile, Fault::CutShort},
                                         UnreadableFile{kAdvertisingIdFile, Fault::Garbage},
                                         UnreadableFile{kAdvertisingIdFile, Fault::UpperCase}),
                         [](const testing::TestParamInfo<UnreadableFile>& file) {
                             std::string name(file.param.name.substr(file.param.name.rfind('.') + 1));
                             std::erase(name, '-');
                             return name + std::string(nameOf(file.param.fault));
                         });

// A device that holds no account has none to lose: an id of its that cannot be understood is set aside, and a new one
// asks the server for the device's account.
TEST(StartUp, ADeviceWithoutAnAccountReplacesAnIdThatCannotBeUnderstood)
{
    const TempFolder data;
    const std::string garbage = spoilt(Fault::Garbage, "").value();
    ASSERT_TRUE(replaceFile(data / kAdvertisingIdFile, garbage, kPrivate));
    Driver game({.data = data.path()});
    game.awaitControl("newGameButton");
    EXPECT_THAT(game.requestFlags(), ElementsAre("verchk", "chk_user_db"));
    EXPECT_THAT(game.desktop.told, IsEmpty());
    EXPECT_EQ(game.desktop.adId.size(), 36U);
    EXPECT_EQ(filesIn(data.path()), (std::map<std::string, std::string>{
                                        {std::string(kAdvertisingIdFile), game.desktop.adId},
                                        {std::string(kAdvertisingIdFile) + ".broken1", garbage},
                                    }));
}

// What only the device keeps of the account, as the game holds it now: gold and feed, and what the animals, the new
// items, the quests and the decorations have saved.
std::string keptOnTheDevice(const Driver& game)
{
    std::string kept = fmt::format("gold {} feed {};", game.state().gold, game.state().feed);
    for (const AnimalSave& animal : AnimalMgr::getInstance().getLocalSaveArray())
        kept += fmt::format(" animal {} {} {} {} {};", animal.idx, animal.exp, animal.goldT, animal.newF, animal.favF);
    for (const int idx : ItemMgr::getInstance().getLocalSaveArray())
        kept += fmt::format(" new item {};", idx);
    for (const int cate : {QuestMgr::QUEST_CATE_NORMAL, QuestMgr::QUEST_CATE_COL})
        for (int index = 0; index < QuestMgr::questCount(cate); ++index)
            kept += fmt::format(" quest {} {}", index, QuestMgr::getInstance().getQuestData(cate, index)->popLv);
    for (const std::int64_t time : FreeMgr::getInstance().getDecoTObj())
        kept += fmt::format(" deco {}", time);
    return kept;
}

// The start reads the account's files before it asks the server for the game info, and takes the player number and
// loads the game info from what it read. A disk that fails after that read changes nothing: the run is played on the
// device's own values, and its saves are written. A read of the game info's own would put the server's values in
// place of the file, and refuse every save of the run; another read of the player number would stop a start that the
// look let go on. The collection book is read later, in the town, and is left unloaded when that read fails.
class AFileThatFailsAfterTheStartHasReadIt : public testing::TestWithParam<std::string_view> {};

TEST_P(AFileThatFailsAfterTheStartHasReadIt, IsPlayedOnAsTheStartReadIt)
{
    const std::string_view failing = GetParam();
    const TempFolder data, notes;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        game.findWayOut();
        // Values that the server has not heard of, in every file that the game info loads.
        DataMgr::getInstance().incUserGold(1234, true, true);
        DataMgr::getInstance().incUserFeed(567, true);
        for (const AnimalSave& save : AnimalMgr::getInstance().getLocalSaveArray()) {
            const AnimalPtr animal = AnimalMgr::getInstance().getAnimalDataForIdx(save.idx);
            animal->favF = !animal->favF;
            animal->newF = !animal->newF;
        }
        SaveMgr::getInstance().saveAnimalLoacal();
        for (const ItemPtr& item : ItemMgr::getInstance().getItemDataAll())
            item->newF = !item->newF;
        SaveMgr::getInstance().saveNewItemLocal();
        QuestMgr::getInstance().getQuestData(QuestMgr::QUEST_CATE_NORMAL, 1)->popLv = 2;
        QuestMgr::getInstance().saveLocalData();
        FreeMgr::getInstance().setDecoT(0, 1234567);
        SaveMgr::getInstance().saveDecodataLocal();
        std::ofstream(notes / "kept") << keptOnTheDevice(game);
    });
    const auto files = savesIn(data.path());
    ASSERT_TRUE(files.contains(std::string(failing)));

    inAnotherRun(
        [&] {
            Driver game({.data = data.path()});
            // The answer to the version check looks at the file next, and every read after that look fails until the
            // title is up. The touch has it looked at once more, and every read after that fails again.
            game.disk.failingFrom.emplace(failing, game.disk.reads(failing) + 2);
            game.await("the title", [&] { return game.find("touchPrompt") != nullptr; });
            game.disk.failingFrom[std::string(failing)] = game.disk.reads(failing) + 2;
            game.enterTown();
            EXPECT_EQ(keptOnTheDevice(game), readFile(notes / "kept").value());
            EXPECT_THAT(game.desktop.told, IsEmpty());
            // None is refused, as none has failed to be read.
            SaveMgr& saves = SaveMgr::getInstance();
            saves.saveUserdataLocal();
            saves.saveAnimalLoacal();
            saves.saveNewItemLocal();
            QuestMgr::getInstance().saveLocalData();
            saves.saveDecodataLocal();
        },
        Not(HasSubstr("mirrowen: could not")));
}

INSTANTIATE_TEST_SUITE_P(StartUp, AFileThatFailsAfterTheStartHasReadIt,
                         testing::Values(kCustnoFile, kUserFile, kAnimalFile, kNewItemFile, kQuestFile, kDecoFile),
                         [](const testing::TestParamInfo<std::string_view>& file) {
                             return std::string(file.param.substr(file.param.rfind('.') + 1));
                         });

// The game info is asked from the title screen, which may wait long for its touch or be come back to. The server says
// some things only once, in the game info, and a new game or a transfer code changes the account on the server, so
// none of them is asked while a save cannot be read.
struct LeavingTheTitle {
    std::string_view name;
    std::string_view unreadable;
    std::function<void(Driver&)> reach; // the title screen, from the town
    std::string_view control;           // that it offers once it is there
    std::function<void(Driver&)> leave;
};

void PrintTo(const LeavingTheTitle& way, std::ostream* out)
{
    *out << way.name;
}

void resetTheAccount(Driver& game)
{
    game.click("settingsButton");
    game.click("resetButton");
    for (const std::string_view question : {"confirm_reset1", "confirm_reset2"}) {
        ASSERT_EQ(game.state().message, question);
        game.click("messageOk");
    }
}

void logOut(Driver& game)
{
    game.click("settingsButton");
    game.click("logoutButton");
    ASSERT_EQ(game.state().message, "confirm_logout");
    game.click("messageOk");
}

const LeavingTheTitle kWaysOffTheTitle[] = {
    {"ByTouch", kUserFile, [](Driver& game) { game.game().gotoIntro(); }, "touchPrompt",
     [](Driver& game) { game.tap(kStageCentre); }},
    // A reset removes the other saves.
    {"ByANewGameAfterAReset", kDecoFile, resetTheAccount, "newGameButton",
     [](Driver& game) { game.tap("newGameButton"); }},
    {"ByContinueAfterALogout", kDecoFile, logOut, "continueButton", [](Driver& game) { game.tap("continueButton"); }},
    {"ByACodeAfterAReset", kDecoFile, resetTheAccount, "codeButton",
     [](Driver& game) {
         game.click("codeButton");
         game.click("codeBox");
         game.type("WRONG 123");
         game.click("okButton");
     }},
};

class ASaveThatCannotBeReadWhenTheTitleScreenIsLeft : public testing::TestWithParam<LeavingTheTitle> {};

TEST_P(ASaveThatCannotBeReadWhenTheTitleScreenIsLeft, StopsItThereAndNothingIsAsked)
{
    const LeavingTheTitle& way = GetParam();
    const TempFolder data;
    Driver game({.start = Start::Developed, .data = data.path()});
    game.findWayOut();
    way.reach(game);
    game.awaitScreen("intro");
    game.await("the way in", [&] { return game.find(way.control) != nullptr; });
    const auto saves = savesIn(data.path());
    ASSERT_TRUE(saves.contains(std::string(way.unreadable)));
    game.disk.unreadable.emplace(way.unreadable);
    game.requestFlags();

    testing::internal::CaptureStderr();
    way.leave(game);
    game.wait(2);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("mirrowen: the game cannot start without {}", way.unreadable)));
    EXPECT_EQ(game.state().message, "network_err_exit");
    EXPECT_FALSE(game.state().cover);
    EXPECT_EQ(game.state().screen, "intro");
    EXPECT_THAT(game.requestFlags(), IsEmpty()) << "the server keeps what it has not told, and the account stays";
    EXPECT_EQ(savesIn(data.path()), saves);
    ASSERT_EQ(game.desktop.told.size(), 1U);
    EXPECT_THAT(game.desktop.told[0].text, HasSubstr((data / way.unreadable).string()));
}

INSTANTIATE_TEST_SUITE_P(StartUp, ASaveThatCannotBeReadWhenTheTitleScreenIsLeft, testing::ValuesIn(kWaysOffTheTitle),
                         [](const testing::TestParamInfo<LeavingTheTitle>& way) {
                             return std::string(way.param.name);
                         });

// A new game and a code change the account on the server before its game info is asked, which is then loaded from
// the look that came before them. Another look after the change, on a disk that has begun to fail, would stop the
// start with the account already changed.
struct ChangingTheAccount {
    std::string_view name;
    std::function<std::string(Driver&)> reach; // the title screen, from the town; gives what `change` needs
    std::string_view control;
    std::function<void(Driver&, const std::string&)> change;
    std::vector<std::string> asked;
};

void PrintTo(const ChangingTheAccount& way, std::ostream* out)
{
    *out << way.name;
}

const ChangingTheAccount kChangesOfTheAccount[] = {
    {"ByANewGameAfterAReset",
     [](Driver& game) {
         resetTheAccount(game);
         return std::string();
     },
     "newGameButton",
     [](Driver& game, const std::string&) { game.tap("newGameButton"); },
     {"new_user_db", "gameinfo"}},
    {"ByACodeAfterALogout",
     [](Driver& game) {
         game.click("settingsButton");
         game.click("transferButton");
         EXPECT_EQ(game.state().message, "confirm_data_transper1");
         game.click("messageOk");
         std::string code(game.find("codeText")->shownText());
         game.click("closeButton"); // which logs out
         return code;
     },
     "codeButton",
     [](Driver& game, const std::string& code) {
         game.click("codeButton");
         game.click("codeBox");
         game.type(code);
         game.click("okButton");
     },
     {"set_data_code", "continue_user_db_gameinfo"}},
};

class AFileThatFailsAfterTheLookBeforeTheAccountChanges : public testing::TestWithParam<ChangingTheAccount> {};

TEST_P(AFileThatFailsAfterTheLookBeforeTheAccountChanges, IsLoadedAsThatLookReadIt)
{
    const ChangingTheAccount& way = GetParam();
    const TempFolder data;
    Driver game({.start = Start::Developed, .data = data.path()});
    game.findWayOut();
    FreeMgr::getInstance().setDecoT(0, 1234567);
    SaveMgr::getInstance().saveDecodataLocal();
    const DecoTimes deco = FreeMgr::getInstance().getDecoTObj();
    const std::string needed = way.reach(game);
    game.awaitScreen("intro");
    game.await("the way in", [&] { return game.find(way.control) != nullptr; });
    // The decorations' file stays through a reset and a logout. The look before the request reads it once more.
    game.disk.failingFrom.emplace(kDecoFile, game.disk.reads(kDecoFile) + 2);
    game.requestFlags();

    way.change(game, needed);
    game.awaitScreen("town");
    std::vector<std::string> asked = game.requestFlags();
    asked.resize(std::min(asked.size(), way.asked.size())); // the town asks its own once it is there
    EXPECT_EQ(asked, way.asked);
    EXPECT_THAT(game.desktop.told, IsEmpty());
    for (int kind = 0; kind < DecoRules::kKindCount; ++kind) {
        if (kind != DecoRules::FREE_RUBY) { // which the server keeps
            EXPECT_EQ(FreeMgr::getInstance().getDecoTObj()[kind], deco[kind]) << "kind " << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StartUp, AFileThatFailsAfterTheLookBeforeTheAccountChanges,
                         testing::ValuesIn(kChangesOfTheAccount),
                         [](const testing::TestParamInfo<ChangingTheAccount>& way) {
                             return std::string(way.param.name);
                         });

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
