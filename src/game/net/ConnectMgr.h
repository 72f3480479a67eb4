// The game's only client of its server: one operation for each action. Each returns at once; the reply is applied to
// the model, the screen or popup that asked is called back, and a failure ends in a message.
#pragma once

#include "game/gameManager/FriData.h"
#include "game/gameManager/RankData.h"
#include "game/gameManager/Records.h"
#include "game/main/Singleton.h"
#include "game/net/Messages.h"
#include "platform/Files.h"
#include "platform/Signal.h"

#include <memory>
#include <optional>
#include <string_view>

namespace mirrowen {

namespace net {
class Link;
class Reply;
} // namespace net

class ConnectMgr : public Singleton<ConnectMgr> {
public:
    // Start-up and account
    void chkVersion();
    // The start goes no further: a file of the device or of its account is there but cannot be read, or the device's
    // id cannot be understood beside an account. The player is told in the game and on stderr, and the signal below
    // has it said in the desktop's own box too; nothing is sent, and every file stays for the next start.
    void stopForUnreadFile(const UnreadFile& file);
    Signal<const UnreadFile&> stoppedForUnread;
    void chkUserDataDB();
    void newUserDataDB(std::string_view nick);
    void continueUserDataDB();
    void getGameInfo();
    void saveUserNick(std::string_view nick, std::optional<std::string> photoPng = {});
    void saveTempStatus();
    void resetUser();
    void getDataCode();
    void setDataCode(std::string_view code);

    // Animals
    void saveOneAnimal(const AnimalData& animal);
    void saveOneAnimalSync(const AnimalData& animal);
    void sellAnimal(const AnimalData& animal);
    void saveFarmAnimal(int animalIdx, int farmIdx, CageMove dir);
    void evolAnimal(const AnimalData& target, const AnimalData& material, int priceType, std::int64_t price);
    void updateCollectData();

    // Town
    void buyTown(TownPurchase purchase, int townIdx, int lv, std::int64_t price, bool townYN,
                 std::string_view area = {});
    void changeTown(const TownData& selected, const TownData& target);
    void sellFarm(const TownData& cage);
    void getDecoRuby(int lv, int x, int y);
    void saveTownLv();

    // Shops and draws
    void buyShopItem(std::string_view shopTab, int index);
    void drawItem(std::string_view shopTab, int index);
    void drawSpItem(GiftKind kind);
    void extendSlot(std::string_view slotKind);
    void buyPowerup(PowerPack pack);

    // Items
    void saveAnimalItem(int animalIdx, int itemIdx, int wearerIdx);
    void sellItem(const ItemData& item);
    void upgradeItem(const ItemData& item, const std::vector<int>& materialIdxs, ItemProgress target,
                     std::int64_t price);

    // Rewards
    void connAttend();
    void saveQuestData(int category, int index, int claimedLv);
    void getUpRuby();
    void getVideoAdReward(VideoNetwork network, VideoReward kind, std::int64_t value = 0);
    void chkShareEvt();

    // Park, contests and the tutorial's end
    void startPark(int course, const AnimalData& animal, std::int64_t price);
    void getParkReward(int course);
    void startContest(ContestType contest, const AnimalList& lineUp, std::int64_t price);
    void endContest(ContestType contest, const ContestReport& report);
    void removeLimitContest(int animalIdx, std::int64_t price);
    void endTutorial2();

    // A contest's result and the tutorial's end are held until the server has answered them. One is unsent from its
    // failed transfer until resave(), which "conn_resave" therefore calls before its box closes.
    bool hasUnsentRequest() const;
    void resave();

    // Other players
    void getRankData(ContestType contest, RankType type);
    void getLikeData(LikeCate category);
    void addLikeData(std::string_view custno);
    void removeLikeData(std::string_view custno);
    void findUserData(std::string_view custno);
    void getRandFriIdList(NextAct next = NextAct::None);
    void getFriData(const FriData& player);
    void sendHeart(int townIdx);
    void getHeart(int townIdx);

    // Links
    void linkMarket() const;
    void linkMoreGames() const;

    // After a local wipe: whatever is still on its way for the wiped account is dropped.
    void forgetAccount();

    // The server has accepted the tutorial's end, and the model holds the real account.
    Signal<> tutorialEnded;

private:
    friend Singleton;
    ConnectMgr();
    ~ConnectMgr();

    void applyVersion(const net::Reply& reply);
    // Whether one of the account's files cannot be read, and the start has been stopped for it.
    bool stoppedForUnreadFile();

    std::unique_ptr<net::Link> link_;
    std::string moreGamesLink_;
};

} // namespace mirrowen
