/*
 * Saves the player's state as JSON files on the device, one for each subject, and loads it again.
 * findUnreadAccountFile() reads all the account's files into `held_`; until that copy is dropped,
 * the loads of account data answer from it, while a save or removal changes the file first and
 * then the copy. Without the copy each load reads its file. The options and the notice date stay
 * outside it. Saved values mostly come straight from the managers, as they stand at that moment.
 */
#include "game/gameManager/SaveMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/LocalFile.h"
#include "game/net/ConnectMgr.h"
#include "game/util/EncDec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <ctime>
#include <map>

namespace mirrowen {

// What the look read of each of the account's files, by name: nothing for one that is not there or could not be
// understood. The saves since have it follow what the files now hold.
struct AccountFiles {
    // An absent entry and an empty one differ: without an entry recordIn() reads the file, while
    // an entry that holds nothing is an answer and spares the read. The keys are views of string
    // literals, so they outlive the map.
    std::map<std::string_view, std::optional<nlohmann::json>> records;
};

namespace {

using nlohmann::json;
using Holds = LocalFile::Holds;

// The file and field names are what a device already has on its disk. If one is changed, what was
// saved under the old name is no longer found.
constexpr LocalFile kCustnoFile{"com.qor.mirwo.custno", "custno", Holds::Text};
constexpr LocalFile kUserFile{"com.qor.mirwo.userdata", "gold", Holds::Number};
constexpr LocalFile kDecoFile{"com.qor.mirwo.decodata", "deco", Holds::Record};
constexpr LocalFile kQuestFile{"com.qor.mirwo.questdata2", "qd", Holds::Record};
constexpr LocalFile kCollectFile{"com.qor.mirwo.collect", "cd", Holds::Record};
constexpr LocalFile kAnimalFile{"com.qor.mirwo.animal", "animal_data", Holds::List};
constexpr LocalFile kOptionFile{"com.qor.mirwo.option", "sound", Holds::Number};
constexpr LocalFile kNewItemFile{"com.qor.mirwo.newitem", "item_data", Holds::List};
constexpr LocalFile kNoticeFile{"com.qav.mirwo.noti", "ti", Holds::Number};

// The player number's first.
constexpr std::array kAccountFiles = {kCustnoFile, kUserFile,    kAnimalFile, kNewItemFile,
                                      kQuestFile,  kCollectFile, kDecoFile};

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t int64At(const json& record, std::string_view key)
{
    return LocalFile::int64Of(LocalFile::field(record, key));
}

std::string decoKey(int kind)
{
    return "d" + std::to_string(kind);
}

// What the file holds: as the look found it and the saves since left it, or else as a read finds it now.
std::optional<json> recordIn(const AccountFiles* held, const LocalFile& file)
{
    if (held)
        if (const auto found = held->records.find(file.name()); found != held->records.end())
            return found->second;
    return file.read();
}

std::optional<json> mainIn(const AccountFiles* held, const LocalFile& file)
{
    return file.mainOf(recordIn(held, file));
}

void follow(AccountFiles* held, const LocalFile& file, std::optional<json> record)
{
    // Entries are changed but never added, so a new account file has to join `kAccountFiles` to be
    // held at all.
    if (held)
        if (const auto found = held->records.find(file.name()); found != held->records.end())
            found->second = std::move(record);
}

void store(AccountFiles* held, const LocalFile& file, json record)
{
    // After a failed write the copy keeps the old record, just as the file does. A record that a
    // read would not understand is held as nothing, which is what a later read would give. The
    // condition is evaluated before the move, so isUsable() still sees the full record.
    if (file.write(record))
        follow(held, file, file.isUsable(record) ? std::make_optional(std::move(record)) : std::nullopt);
}

void storeMain(AccountFiles* held, const LocalFile& file, json value)
{
    store(held, file, file.recordOf(std::move(value)));
}

void removeFrom(AccountFiles* held, const LocalFile& file)
{
    // A file that could not be removed keeps its record in the copy too.
    if (file.remove())
        follow(held, file, std::nullopt);
}

std::optional<LevelsByKey> loadLevels(const AccountFiles* held, const LocalFile& file)
{
    const auto record = mainIn(held, file);
    if (!record)
        return std::nullopt;
    LevelsByKey levels;
    // A bad level costs only its own entry: from {"n0": 2, "n1": "x"} comes n0 with 2 and no n1.
    // An empty map therefore means a record without usable levels, and nothing means no record.
    for (const auto& [key, level] : record->items())
        if (level.is_number())
            levels.emplace(key, LocalFile::intOf(level));
    return levels;
}

// Year and day of the year in the device's time zone, which compare as dates do.
std::pair<int, int> localDate(std::time_t seconds)
{
    std::tm date{};
    localtime_r(&seconds, &date);
    return {date.tm_year, date.tm_yday};
}

} // namespace

// Both are defined here because `held_` owns an AccountFiles, which is complete only from here on,
// and a unique_ptr cannot delete an incomplete type.
SaveMgr::SaveMgr() = default;
SaveMgr::~SaveMgr() = default;

bool SaveMgr::setNick(std::string_view nick)
{
    // An empty nick is refused with false and the present one stays.
    if (!nick.empty())
        nick_ = nick;
    return !nick.empty();
}

void SaveMgr::setTempUser(std::string_view custno, std::string_view nick)
{
    tempUser_ = TempUser{std::string(custno), std::string(nick)};
}

std::optional<std::string> SaveMgr::loadCustnoLocal()
{
    if (const auto scrambled = mainIn(held_.get(), kCustnoFile))
        return custno_ = EncDec::decrypt0(LocalFile::textOf(*scrambled));
    // A file that is there but could not be read says nothing about the player, so the number and
    // nick in memory stay. Only its absence counts as having no player.
    if (!kCustnoFile.exists())
        forgetPlayer();
    return std::nullopt;
}

bool SaveMgr::holdsAccountFile() const
{
    return std::ranges::any_of(kAccountFiles, [](const LocalFile& file) { return file.exists(); });
}

std::optional<UnreadFile> SaveMgr::findUnreadAccountFile()
{
    // Dropped before the new look, so that one which ends early leaves no stale copy behind and
    // the loads go back to the files.
    held_.reset();
    auto look = std::make_unique<AccountFiles>();
    for (const auto& file : kAccountFiles) {
        auto record = file.read(); // which sets one that cannot be understood aside, as any load does
        // An empty record alone does not tell an absent file from an unreadable one; the error
        // does. The first such file ends the look, and what was gathered so far is thrown away.
        if (const std::error_code error = file.readError())
            return UnreadFile{std::string(file.name()), error};
        look->records.emplace(file.name(), std::move(record));
    }
    held_ = std::move(look);
    return std::nullopt;
}

void SaveMgr::forgetAccountFiles()
{
    held_.reset();
}

void SaveMgr::saveCustnoLocal() const
{
    if (custno_)
        storeMain(held_.get(), kCustnoFile, EncDec::encrypt0(*custno_));
}

void SaveMgr::resetAllLocal()
{
    resetFlag_ = false;
    // The player number's file is not among these; resetCustnoLocal() removes that one.
    for (const auto& file : {kUserFile, kQuestFile, kAnimalFile, kNewItemFile, kCollectFile})
        removeFrom(held_.get(), file);
    removeContestInfoLocal();

    // Every way out of an account comes through here, a plain logout and the transfer popup's X too: the collection
    // is the account's, and the next one, maybe another in the same run, must find an empty book and load its own.
    AnimalMgr::getInstance().resetResource();
    BoardMgr::getInstance().forgetAccount();
    ConnectMgr::getInstance().forgetAccount();
    // Emitted last, so that listeners find the files dealt with and the managers already reset.
    wiped.emit();
}

void SaveMgr::resetCustnoLocal()
{
    // resetAllLocal() clears this flag, so where both are called, their order decides how it is
    // left.
    resetFlag_ = true;
    tempUser_.reset();
    forgetPlayer();
    removeFrom(held_.get(), kCustnoFile);
}

void SaveMgr::forgetPlayer()
{
    // Until a new number is set, saveCustnoLocal() has nothing to write.
    custno_.reset();
    nick_ = tr("미로웬", "ANIMAL", "ANIMAL");
}

void SaveMgr::saveUserdataLocal() const
{
    const auto& player = DataMgr::getInstance();
    if (player.tutoFlag) // its money is make-believe
        return;
    const auto mills = FeedMgr::getInstance().getSaveObj();
    // Stored as a whole and not through storeMain(), because the feed and the mills stand beside
    // the main field, the gold.
    store(held_.get(), kUserFile,
          {{"gold", player.userGold()},
           {"feed", player.userFeed()},
           {"feedObj", {{"fs", mills.fs}, {"fe", mills.fe}, {"mi", mills.mi}, {"md", mills.md}}}});
}

std::optional<UserSave> SaveMgr::loadUserdataLocal() const
{
    const auto record = recordIn(held_.get(), kUserFile);
    if (!record)
        return std::nullopt;
    UserSave save{.gold = int64At(*record, "gold"), .feed = int64At(*record, "feed")};
    // A record without the mills still gives its gold and feed, and `feedObj` keeps its default. A
    // text missing inside the mills reads as empty.
    if (const auto& mills = LocalFile::field(*record, "feedObj"); mills.is_object()) {
        const auto text = [&](std::string_view key) { return LocalFile::textOf(LocalFile::field(mills, key)); };
        save.feedObj = FeedSave{text("fs"), text("fe"), text("mi"), text("md")};
    }
    return save;
}

void SaveMgr::saveDecodataLocal() const
{
    json record;
    for (int kind = 0; kind < DecoRules::kKindCount; ++kind)
        record[decoKey(kind)] = FreeMgr::getInstance().getDecoTObj()[kind];
    storeMain(held_.get(), kDecoFile, std::move(record));
}

std::optional<DecoTimes> SaveMgr::loadDecodataLocal() const
{
    const auto record = mainIn(held_.get(), kDecoFile);
    if (!record)
        return std::nullopt;
    DecoTimes times{};
    // A kind that the record lacks reads as 0, so a file with fewer kinds still loads.
    for (int kind = 0; kind < DecoRules::kKindCount; ++kind)
        times[kind] = int64At(*record, decoKey(kind));
    return times;
}

void SaveMgr::saveQuestdataLocal(const LevelsByKey& announced) const
{
    storeMain(held_.get(), kQuestFile, announced);
}

std::optional<LevelsByKey> SaveMgr::loadQuestdataLocal() const
{
    return loadLevels(held_.get(), kQuestFile);
}

void SaveMgr::saveCollectdataLocal() const
{
    // Once the file exists the server is never asked again, so a book that was not loaded must not be written.
    if (const auto& animals = AnimalMgr::getInstance(); animals.isCollectLoaded())
        storeMain(held_.get(), kCollectFile, animals.getCollectDataObj());
}

std::optional<LevelsByKey> SaveMgr::loadCollectdataLocal() const
{
    return loadLevels(held_.get(), kCollectFile);
}

bool SaveMgr::isCollectUnread() const
{
    // loadCollectdataLocal() gives nothing both for an absent collection and for an unreadable
    // one; this tells them apart. It speaks of the file's last read, so it belongs after the load.
    return bool(kCollectFile.readError());
}

void SaveMgr::saveAnimalLoacal() const
{
    // Made an array from the start, so that having no animals is saved as an empty list; a default
    // json would be null, which is not a list.
    auto list = json::array();
    for (const auto& animal : AnimalMgr::getInstance().getLocalSaveArray())
        list.push_back({{"idx", animal.idx},
                        {"exp", animal.exp},
                        {"goldT", animal.goldT},
                        {"newF", animal.newF},
                        {"favF", animal.favF}});
    storeMain(held_.get(), kAnimalFile, std::move(list));
}

std::vector<AnimalSave> SaveMgr::loadAnimalLocal() const
{
    std::vector<AnimalSave> animals;
    for (const auto& entry : mainIn(held_.get(), kAnimalFile).value_or(json::array())) {
        // Without a numeric `idx` an entry cannot be matched to an animal and is skipped. Other
        // bad fields only fall back: {"idx": 7, "exp": "a"} gives animal 7 with `exp` 0.
        if (const auto& idx = LocalFile::field(entry, "idx"); idx.is_number())
            animals.push_back({.idx = LocalFile::intOf(idx),
                               .exp = LocalFile::intOf(LocalFile::field(entry, "exp")),
                               .goldT = int64At(entry, "goldT"),
                               .newF = LocalFile::flagOf(LocalFile::field(entry, "newF")),
                               .favF = LocalFile::flagOf(LocalFile::field(entry, "favF"))});
    }
    return animals;
}

void SaveMgr::saveOptionLocal(OptionSave options) const
{
    // Written without the copy, since this is no account file; resetAllLocal() leaves it in place.
    kOptionFile.write({{"sound", options.sound ? 1 : 0}, {"music", options.music ? 1 : 0}});
}

std::optional<OptionSave> SaveMgr::loadOptionLocal() const
{
    const auto record = kOptionFile.read();
    if (!record)
        return std::nullopt;
    // Only 1 means on. A record with "sound" 1 and no "music" gives sound without music.
    return OptionSave{.sound = int64At(*record, "sound") == 1, .music = int64At(*record, "music") == 1};
}

void SaveMgr::saveNewItemLocal() const
{
    storeMain(held_.get(), kNewItemFile, ItemMgr::getInstance().getLocalSaveArray());
}

std::vector<int> SaveMgr::loadNewItemLocal() const
{
    std::vector<int> idxs;
    // No record and an empty list both give an empty result, and [4, "x", 9] gives 4 and 9.
    for (const auto& idx : mainIn(held_.get(), kNewItemFile).value_or(json::array()))
        if (idx.is_number())
            idxs.push_back(LocalFile::intOf(idx));
    return idxs;
}

void SaveMgr::savePopNotiLocal(bool hide) const
{
    if (hide)
        kNoticeFile.writeMain(BoardMgr::getInstance().getSvrTime() + kSecondsPerDay);
    else
        kNoticeFile.remove();
}

bool SaveMgr::loadPopNotiLocal() const
{
    const auto showFrom = kNoticeFile.readMain();
    // Days are compared, not moments. Hidden at 23:00 on the 4th, the notices have 23:00 on the
    // 5th stored, yet they return as soon as the 5th begins. The year comes first in the pair, so
    // the last day of December lies before the first of January. Without a record they are shown.
    return !showFrom || localDate(LocalFile::int64Of(*showFrom)) <= localDate(BoardMgr::getInstance().getSvrTime());
}

} // namespace mirrowen
