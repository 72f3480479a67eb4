// The player's identity, and the small local files that keep what only the device knows. It also saves and shares
// screenshots. A failed write keeps the last file and is said on stderr; a file that cannot be understood is set aside
// and counts as absent, and one that the disk cannot read stays, neither written over nor removed. The account's
// files are read before the start goes on, and one of them that cannot be read stops it: an unreadable file is no
// absent one, and playing on without it would either lose the account or have the next start undo the run. The game
// info is then loaded from what that read found, and not from another read, which might fail where it worked.
#pragma once

#include "game/gameManager/RankData.h"
#include "game/gameManager/Records.h"
#include "game/gameManager/SaveRecords.h"
#include "game/main/Singleton.h"
#include "game/net/Messages.h"
#include "platform/Files.h"
#include "platform/Signal.h"

#include <memory>
#include <string_view>

namespace mirrowen {

class Bitmap;
struct AccountFiles;

class SaveMgr : public Singleton<SaveMgr> {
public:
    // The account that the server found for this device.
    struct TempUser {
        static constexpr std::string_view kNoAccount = "none";

        std::string custno;
        std::string nick;
    };

    // A match that has been paid for and not yet started.
    struct ContestInfo {
        ContestType contest;
        AnimalList animals;
        std::vector<ContestOpponent> opponents;
        std::int64_t startPrice = 0;
        int averageLv = 0;
    };

    // Identity
    const std::optional<std::string>& getCustno() const { return custno_; }
    void setCustno(std::string_view custno) { custno_ = custno; }
    const std::string& getNick() const { return nick_; }
    bool setNick(std::string_view nick); // an empty one is refused
    const std::optional<TempUser>& getTempUser() const { return tempUser_; }
    void setTempUser(std::string_view custno, std::string_view nick);
    bool getResetFlag() const { return resetFlag_; }
    void setResetFlag(bool flag) { resetFlag_ = flag; }
    // As the last look read it, while what that look read is held (see below); else as a read finds it now.
    std::optional<std::string> loadCustnoLocal();
    void saveCustnoLocal() const;
    // Whether any of the account's files is there, read or not. A device that holds none has no account to lose.
    bool holdsAccountFile() const;
    // The first of the account's files that is there but cannot be read, the player number's first. They are read
    // here, before anything of the account is known, so that one that cannot be understood is set aside at once. When
    // all could be read, what they hold is kept: the loads below answer from it, and the saves keep it as the files
    // now are, until the game info has been loaded and forgetAccountFiles() is called.
    std::optional<UnreadFile> findUnreadAccountFile();
    void forgetAccountFiles();

    // The local wipe: removes the account's files, and has the managers forget what they cached of it.
    void resetAllLocal();
    void resetCustnoLocal();
    Signal<> wiped; // after each resetAllLocal, for screens that do something once for each account

    // Device state. A save without an argument takes its owner's current state.
    void saveUserdataLocal() const;
    std::optional<UserSave> loadUserdataLocal() const;
    void saveDecodataLocal() const;
    std::optional<DecoTimes> loadDecodataLocal() const;
    void saveQuestdataLocal(const LevelsByKey& announced) const;
    std::optional<LevelsByKey> loadQuestdataLocal() const;
    void saveCollectdataLocal() const; // does nothing until the collection has been loaded
    std::optional<LevelsByKey> loadCollectdataLocal() const;
    bool isCollectUnread() const; // its file is there, but the last load could not read it
    void saveAnimalLoacal() const;
    std::vector<AnimalSave> loadAnimalLocal() const;
    void saveOptionLocal(OptionSave options) const;
    std::optional<OptionSave> loadOptionLocal() const;
    void saveNewItemLocal() const;
    std::vector<int> loadNewItemLocal() const;

    // Hides the notices for the rest of the day, or shows them again. The load answers whether they are to be shown.
    void savePopNotiLocal(bool hide) const;
    bool loadPopNotiLocal() const;

    // An interrupted contest and daily quests are not kept: these stores are always empty.
    bool isContestInfoLocal() const { return false; }
    std::optional<ContestInfo> loadContestInfoLocal() const { return std::nullopt; }
    void saveContestInfoLocal(const ContestInfo&) const {}
    void removeContestInfoLocal() const {}
    std::optional<std::vector<QuestPtr>> loadDailyQuestdataLocal() const { return std::nullopt; }
    void saveDailyQuestdataLocal(const std::vector<QuestPtr>&) const {}

    // Answers the saved picture's path, or "" if it could not be written. A toast tells the player which.
    std::string saveFile(const Bitmap& picture) const;
    void shareImage(const Bitmap& picture, std::string_view text = {}) const;
    void shareTxt(std::string_view text) const;

private:
    friend Singleton;
    SaveMgr();
    ~SaveMgr();

    void forgetPlayer();

    std::optional<std::string> custno_;
    std::string nick_ = "미로웬";
    std::optional<TempUser> tempUser_;
    bool resetFlag_ = false;
    std::unique_ptr<AccountFiles> held_; // what the last look read, if every file could be read
};

} // namespace mirrowen
