/*
 * Checks how the game's local files are written, read back, wiped and protected, over the
 * fixture's fake storage, clock and desktop. The cases change the model through its managers,
 * save, then tamper with the stored bytes, make names unreadable or log in again to see what comes
 * back. The managers are shared instances that outlive a login, so memory has to be changed before
 * a reload can prove that a value came from its file. A spoiled file makes room for new data,
 * while one that failed to read is left as it is until a read works.
 */
#include "game/gameManager/SaveMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/ModelFixture.h"
#include "game/gameManager/QuestMgr.h"
#include "platform/Bitmap.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace mirrowen::test {
namespace {

using testing::HasSubstr;

class SaveMgrTest : public ModelFixture {
protected:
    SaveMgr& saves = SaveMgr::getInstance();
    DataMgr& player = DataMgr::getInstance();
    AnimalMgr& animals = AnimalMgr::getInstance();

    // Login comes first, since the saves write the state that it sets up. The cases below rely on
    // there being nine files afterwards.
    void writeEveryFile()
    {
        login();
        saves.saveCustnoLocal();
        saves.saveUserdataLocal();
        saves.saveAnimalLoacal();
        saves.saveNewItemLocal();
        saves.saveOptionLocal({.sound = true, .music = false});
        saves.savePopNotiLocal(true);
        animals.setCollectData({});
        QuestMgr::getInstance().saveLocalData();
    }
};

TEST_F(SaveMgrTest, KeepsThePlayerNumberScrambled)
{
    // A file holding the bare word null gives no number, just as a missing file does below.
    fake.storage.files["com.qor.mirwo.custno"] = "null";
    EXPECT_EQ(saves.loadCustnoLocal(), std::nullopt);
    EXPECT_EQ(saves.getNick(), "미로웬");

    fake.storage.files.clear();
    EXPECT_EQ(saves.loadCustnoLocal(), std::nullopt);
    EXPECT_FALSE(saves.setNick(""));
    EXPECT_EQ(saves.getNick(), "ANIMAL");

    saves.setCustno("7654321");
    saves.saveCustnoLocal();
    EXPECT_EQ(fake.storage.files.at("com.qor.mirwo.custno").find("7654321"), std::string::npos);
    // Memory gets another number before the load, so 7654321 can only come from the file. The load
    // also puts it back in memory.
    saves.setCustno("1");
    EXPECT_EQ(saves.loadCustnoLocal(), "7654321");
    EXPECT_EQ(saves.getCustno(), "7654321");
}

TEST_F(SaveMgrTest, AWipeRemovesTheAccountAndKeepsTheDevicesOwnFiles)
{
    writeEveryFile();
    saves.setTempUser("1001", "Mina");
    saves.setNick("Mina");
    ASSERT_EQ(fake.storage.files.size(), 9U);

    Owner screen;
    int wipes = 0;
    saves.wiped.connect(screen, [&] { ++wipes; });
    // A full wipe takes two steps: this one reports once but leaves the number's file, which
    // resetCustnoLocal then removes.
    saves.resetAllLocal();
    EXPECT_EQ(wipes, 1);
    EXPECT_TRUE(hasFile("custno"));
    saves.resetCustnoLocal();
    EXPECT_TRUE(saves.getResetFlag());
    EXPECT_FALSE(saves.getCustno() || saves.getTempUser());
    EXPECT_EQ(saves.getNick(), "ANIMAL");

    EXPECT_EQ(fake.storage.files.size(), 3U);
    EXPECT_TRUE(hasFile("decodata"));
    // False means that notices are still hidden, so this file outlived the wipe: without it the
    // answer would be true. With decodata and option it makes up the three files counted above.
    EXPECT_FALSE(saves.loadPopNotiLocal());
    EXPECT_TRUE(saves.loadOptionLocal()->sound);
    EXPECT_FALSE(saves.loadOptionLocal()->music);

    saves.resetAllLocal();
    EXPECT_FALSE(saves.getResetFlag());
}

TEST_F(SaveMgrTest, TheDevicesStateSurvivesAReload)
{
    // This amount does not fit in 32 bits, so narrowing it anywhere on the way to the file and
    // back would show.
    account.user.upgold = 5'000'000'000;
    account.animals = {{.idx = 7, .code = "ACH01"}, {.idx = 8, .code = "ACW02"}};
    login();
    // Login pays upgold into the player's gold, so it is emptied here to keep the second login
    // from paying again.
    account.user.upgold = 0;
    player.incUserFeed(33);
    FeedMgr::getInstance().makeFeed(1);
    const auto mills = FeedMgr::getInstance().getSaveObj();
    account.items = {{.idx = 20, .itemcode = 1}, {.idx = 21, .itemcode = 2}};
    ItemMgr::getInstance().inputItemData(account.items[1]);
    FreeMgr::getInstance().setDecoT(3, 1234);
    saves.saveDecodataLocal();
    const auto cat = animals.getAnimalDataForIdx(7);
    cat->setExp(3);
    cat->favF = true;
    animals.getAnimalDataForIdx(8)->newF = true;
    saves.saveAnimalLoacal();

    // Whatever is in memory now must give way to the files.
    FeedMgr::getInstance().reset();
    FreeMgr::getInstance().setDecoT(3, 0);
    // Moving the clock tells old from new: animals 7 and 8 keep the kStart of their entries, while
    // 9, which has none, starts at kStart + 50.
    fake.skip(50);
    account.animals.push_back({.idx = 9, .code = "ACS01"});
    login();

    EXPECT_EQ(player.userGold(), 5'000'000'000 - 120);
    EXPECT_EQ(player.userFeed(), 33);
    EXPECT_EQ(FeedMgr::getInstance().getSaveObj(), mills);
    EXPECT_EQ(FreeMgr::getInstance().getDecoTObj()[3], 1234);
    // Both items are owned, but only 21 went through inputItemData.
    EXPECT_EQ(ItemMgr::getInstance().getLocalSaveArray(), std::vector{21});
    const auto state = [&](int idx) {
        const auto animal = animals.getAnimalDataForIdx(idx);
        return std::tuple(animal->exp(), animal->goldT, animal->newF, animal->favF);
    };
    EXPECT_EQ(state(7), std::tuple(3, kStart, false, true));
    EXPECT_EQ(state(8), std::tuple(0, kStart, true, false));
    EXPECT_EQ(state(9), std::tuple(0, kStart + 50, false, false));
}

TEST_F(SaveMgrTest, AnUnreadableFileCountsAsAbsentAndIsKeptAside)
{
    // In turn: an empty file, JSON cut short, a list in place of an object, an object without the
    // expected keys, and bytes that are not UTF-8.
    for (const std::string garbage : {"", "{\"gold\": 12", "[1]", "{\"other\": 1}", "\xff\xfe"}) {
        // Contents kept from the round before would add to the count of nine.
        fake.storage.files.clear();
        writeEveryFile();
        for (auto& [name, bytes] : fake.storage.files)
            bytes = garbage;

        EXPECT_FALSE(saves.loadCustnoLocal() || saves.loadUserdataLocal() || saves.loadDecodataLocal() ||
                     saves.loadQuestdataLocal() || saves.loadCollectdataLocal() || saves.loadOptionLocal());
        EXPECT_TRUE(saves.loadAnimalLocal().empty() && saves.loadNewItemLocal().empty() && saves.loadPopNotiLocal());

        writeEveryFile();
        // All nine spoiled contents must still be in storage after everything was written anew, so
        // none was overwritten.
        EXPECT_EQ(std::ranges::count_if(fake.storage.files, [&](const auto& file) { return file.second == garbage; }),
                  9)
            << garbage;
    }
}

TEST_F(SaveMgrTest, AFileThatCannotBeReadIsNoCorruptionAndStays)
{
    writeEveryFile();
    const auto written = fake.storage.files;
    // The bytes stay sound and only reading them fails. Such an error may pass, so the files must
    // keep their names and contents.
    for (const auto& [name, bytes] : written)
        fake.storage.unreadable.insert(name);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(saves.loadCustnoLocal() || saves.loadUserdataLocal() || saves.loadOptionLocal());
    EXPECT_TRUE(saves.loadAnimalLocal().empty());
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(fake.storage.files, written) << "nothing is set aside";
    for (const char* file : {"custno", "userdata", "option", "animal"})
        EXPECT_THAT(said,
                    HasSubstr(fmt::format("mirrowen: could not read com.qor.mirwo.{}: Input/output error\n", file)));
    fake.storage.unreadable.clear();
    EXPECT_EQ(saves.loadCustnoLocal(), saves.getCustno()) << "a later read finds it";
}

TEST_F(SaveMgrTest, AFileThatCouldNotBeReadIsNotWrittenOverByWhatTheGameStartedWithout)
{
    account.user.upgold = 700;
    account.animals = {{.idx = 7, .code = "ACH01"}};
    login();
    animals.getAnimalDataForIdx(7)->setExp(3);
    saves.saveAnimalLoacal();
    const std::int64_t gold = player.userGold();
    const auto written = fake.storage.files;
    const std::vector<std::string> kept = {"com.qor.mirwo.userdata", "com.qor.mirwo.animal"};
    fake.storage.unreadable.insert(kept.begin(), kept.end());

    testing::internal::CaptureStderr();
    account.user.upgold = 5; // the start of the run pays it, and saves
    login();
    // This run began without the two files, and these calls try to save what it has instead. The
    // writes are refused because the reads had failed, or the 700 gold and the animal's exp would
    // be lost.
    player.incUserGold(10, false, true);
    saves.saveAnimalLoacal();
    const std::string said = testing::internal::GetCapturedStderr();
    fake.storage.unreadable.clear();
    for (const auto& name : kept) {
        EXPECT_EQ(fake.storage.files.at(name), written.at(name)) << name << " is as the last good run left it";
        EXPECT_THAT(said, HasSubstr(fmt::format("mirrowen: could not write {}: ", name)));
    }

    EXPECT_EQ(saves.loadUserdataLocal()->gold, gold) << "a read that works again lets the saves go on";
    saves.saveUserdataLocal();
    EXPECT_NE(fake.storage.files.at(kept[0]), written.at(kept[0]));
    fake.storage.unreadable.insert(kept[1]);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(saves.loadAnimalLocal().empty());
    // A reset does not get round the rule: the file that failed to read is neither removed nor
    // written afterwards, while the user data, which was read, goes.
    saves.resetAllLocal();
    saves.saveAnimalLoacal();
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(fmt::format("mirrowen: could not remove {}: it is kept as it is", kept[1])));
    EXPECT_EQ(fake.storage.files.at(kept[1]), written.at(kept[1])) << "nor does a reset take it";
    EXPECT_FALSE(hasFile("userdata"));
}

TEST_F(SaveMgrTest, ABadEntrySpoilsNoOther)
{
    auto& files = fake.storage.files;
    // The 3 and the object without an idx are skipped. Animal 7 gets exp 4 for 1e99 and kStart for
    // the text in goldT, and animal 8 keeps its 2.
    files["com.qor.mirwo.animal"] =
        R"({"animal_data": [3, {"exp": 2}, {"idx": 7, "exp": 1e99, "goldT": "x", "favF": 4}, {"idx": 8, "exp": 2}]})";
    // 999 is brought down and counts for 7, 11 counts for 2, and the other three entries add
    // nothing.
    files["com.qor.mirwo.collect"] = R"({"cd": {"AXX00": 5, "ACH01": 999, "ACH02": "x", "ACH03": -4, "ACW02": 11}})";
    files["com.qor.mirwo.userdata"] =
        R"({"gold": 9, "feedObj": {"fs": "x", "fe": "9e15,1,2,3", "mi": "9e15,-4", "md": "0,70"}})";
    account.animals = {{.idx = 7, .code = "ACH01"}, {.idx = 8, .code = "ACW02"}};
    login();
    animals.chkCollectData();
    FeedMgr::getInstance().start();
    // One second of play runs the mills on the damaged times. The 70 expected at index 1 is the
    // second number of md.
    fake.skip(1);

    EXPECT_EQ(animals.getAnimalDataForIdx(7)->exp(), 4);
    EXPECT_EQ(animals.getAnimalDataForIdx(7)->goldT, kStart);
    EXPECT_EQ(animals.getAnimalDataForIdx(8)->exp(), 2);
    EXPECT_EQ(animals.getCollAnimalKind(), 7 + 2);
    EXPECT_EQ(player.userGold(), 9);
    EXPECT_EQ(FeedMgr::getInstance().getMakedFeed(1), 70);
}

TEST_F(SaveMgrTest, HidesNoticesUntilTheLocalDateChanges)
{
    // POSIX offsets count westwards, so KST-9 lies nine hours ahead of UTC. The tzset call makes
    // the C library take up the change.
    setenv("TZ", "KST-9", 1);
    tzset();
    constexpr std::int64_t kNewYear = 1'798'729'200; // 1 January 2027, 00:00 in that zone
    constexpr std::int64_t kDay = 86400;
    // A row gives the time written, the time read and whether notices show. 23:30 and 23:59:59
    // share a date, and one second later the date is new although only half an hour has passed.
    // The last row ends on 10 February, where a test for a higher day of the month would fail.
    const std::tuple<std::int64_t, std::int64_t, bool> cases[]{
        {kNewYear - 1800, kNewYear - 1, false},
        {kNewYear - 1800, kNewYear, true},
        {kNewYear + 14 * kDay, kNewYear + 14 * kDay + 60, false},
        {kNewYear + 14 * kDay, kNewYear + 40 * kDay, true}, // written on the 15th, read on a later 10th
    };
    for (const auto& [written, read, shown] : cases) {
        BoardMgr::getInstance().setSvrTime(written);
        saves.savePopNotiLocal(true);
        BoardMgr::getInstance().setSvrTime(read);
        EXPECT_EQ(saves.loadPopNotiLocal(), shown) << read - written;
        saves.savePopNotiLocal(false);
        EXPECT_TRUE(saves.loadPopNotiLocal());
    }
}

TEST_F(SaveMgrTest, SharesAPictureOnlyOnceItIsSaved)
{
    const Bitmap picture(8, 8);
    const auto path = saves.saveFile(picture);
    const auto name = std::to_string(kStart) + "000.png";
    EXPECT_TRUE(path.ends_with(name));
    EXPECT_TRUE(fake.desktop.pictures.at(name).starts_with("\x89PNG"));
    // Drops the calls recorded so far, so that the next check sees only those of shareImage. The
    // clock has not moved, so the picture gets the same path again.
    takeCalls();

    saves.shareImage(picture, "Look");
    EXPECT_EQ(takeCalls(), (Calls{"toast File saved! " + path, "scan " + path, "share " + path + " SHARE Look"}));

    fake.desktop.picturesWritable = false;
    saves.shareImage(picture, "Look");
    EXPECT_EQ(takeCalls(), Calls{"toast File save failed!"});
}

} // namespace
} // namespace mirrowen::test
