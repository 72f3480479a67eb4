// The player's counters: currencies, town experience and level, slot levels, coupons and park walks.
// Gold and feed belong to the device, the rest to the server. Whoever spends checks the price first.
#pragma once

#include "game/gameManager/Rows.h"
#include "game/gameManager/tables/PurseRules.h"
#include "game/main/Singleton.h"

#include <optional>
#include <string_view>

namespace mirrowen {

class DataMgr : public Singleton<DataMgr> {
public:
    static constexpr std::int64_t kNoWalk = -1;

    // Fills every counter from a game info. `requestFlag` tells a continued account from a plain load.
    void setUserInfo(std::string_view requestFlag, const UserInfo& info);

    // `refresh` runs the top bar's counter to the new value; `save` writes the user-data file.
    std::int64_t userRuby() const { return userRuby_; }
    void setUserRuby(std::int64_t value, bool refresh = false);
    void incUserRuby(std::int64_t amount, bool refresh = false);

    std::int64_t userGold() const { return userGold_; }
    void setUserGold(std::int64_t value, bool refresh = false);
    void incUserGold(std::int64_t amount, bool refresh = false, bool save = false);

    std::int64_t userFeed() const { return userFeed_; }
    void setUserFeed(std::int64_t value, bool refresh = false);
    void incUserFeed(std::int64_t amount, bool save = false); // always refreshes

    void updateTopInter() const;

    int heart() const { return heart_; }
    void setHeart(std::int64_t value); // kept within 0 to PurseRules::kMaxHearts
    void incHeart(std::int64_t amount) { setHeart(heart_ + amount); }

    void incPower(int amount);

    std::int64_t townExp() const { return townExp_; }
    int townLv() const;
    void setTownExp(std::int64_t exp);    // a rise of the level has no consequences
    void incTownExp(std::int64_t amount); // a rise opens plots, shows the popup and is reported to the server
    static int getFriTownLv(std::int64_t exp);

    int animalSlotLv() const { return animalSlotLv_; }
    int itemSlotLv() const { return itemSlotLv_; }
    void setSlotLevels(int animalSlotLv, int itemSlotLv);
    int getMaxAnimalSlotCnt() const;
    int getMaxItemSlotCnt() const;

    // The seconds left of a course's walk, 0 while its reward waits, or kNoWalk.
    std::int64_t chkParkTime(int course) const;
    void startPark(int course, std::string_view animal, std::int64_t seconds);
    void resetPark(int course);
    std::string getParkData(int course) const;

    int userLikePoint() const { return userLikePoint_; }

    // Values without a rule of their own.
    int powerup = 0;
    int free_a_g1 = 0; // coupons for one animal draw of each tier
    int free_a_g2 = 0;
    int free_a_r1 = 0;
    int free_i_g1 = 0; // the same for items
    int free_i_g2 = 0;
    int free_i_r1 = 0;
    std::int64_t updt = 0; // when the cages were last cleaned
    std::string userThumb; // path on the image host, empty without a photo
    bool tutoFlag = false;

private:
    friend Singleton;
    DataMgr() = default;

    void loadWallet(bool continued, const UserInfo& info);
    void raiseTownLevel() const;
    bool isCourse(int course) const;

    std::optional<std::string> loadedCustno_;
    std::int64_t userRuby_ = 0;
    std::int64_t userGold_ = 0;
    std::int64_t userFeed_ = 0;
    int heart_ = 0;
    std::int64_t townExp_ = 0;
    int animalSlotLv_ = 0;
    int itemSlotLv_ = 0;
    decltype(UserInfo::park) park_;
    int userLikePoint_ = 0;
};

} // namespace mirrowen
