// The game's only client of its server: one operation for each action. Each returns at once; the reply is applied to
// the model, the screen or popup that asked is called back, and a failure ends in a message.
#pragma once

#include "game/gameManager/FriData.h"
#include "game/gameManager/RankData.h"
#include "game/net/Messages.h"
#include "platform/Owner.h"

#include <memory>
#include <optional>
#include <string_view>

namespace mirrowen {

class AnimalData;
class ItemData;
class TownData;

class ConnectMgr {
public:
    static ConnectMgr& getInstance();

    // Start-up and account
    void chkVersion();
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
    void evolAnimal(const AnimalData& target, const AnimalData& material, int priceType, int price);
    void updateCollectData();

    // Town
    void buyTown(TownPurchase purchase, int townIdx, int lv, int price, bool townYN, std::string_view area = {});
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
    void upgradeItem(const ItemData& item, const std::vector<int>& materialIdxs, int lv, int exp, int price);

    // Rewards
    void connAttend();
    void saveQuestData(int category, int index, int claimedLv);
    void getUpRuby();
    void getVideoAdReward(VideoNetwork network, VideoReward kind, int value = 0);
    void chkShareEvt();

    // Park, contests and the tutorial's end
    void startPark(int course, const AnimalData& animal, int price);
    void getParkReward(int course);
    void startContest(ContestType contest, const std::vector<std::shared_ptr<AnimalData>>& lineUp, int price);
    void endContest(ContestType contest, const ContestReport& report);
    void removeLimitContest(int animalIdx, int price);
    void endTutorial2();

    // A contest's result and the tutorial's end are held until the server has answered them.
    bool hasUnsentRequest() const;
    void resave();

    // Other players
    void getRankData(ContestType contest, RankType type);
    void getLikeData(LikeCate category);
    void addLikeData(std::string_view custno);
    void removeLikeData(std::string_view custno);
    void findUserData(std::string_view custno);
    void getRandFriIdList(NextAct next = NextAct::None);
    void getFriData(FriData player);
    void sendHeart(int townIdx);
    void getHeart(int townIdx);

    // Links
    void linkMarket() const;
    void linkMoreGames() const;

    // After a local wipe: whatever is still on its way for the wiped account is dropped.
    void forgetAccount();

private:
    ConnectMgr() = default;
};

} // namespace mirrowen
