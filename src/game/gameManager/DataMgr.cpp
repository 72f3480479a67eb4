/*
 * Holds the player's purse, town experience, slot levels and walks, and keeps the top bar in step
 * with them. The server's answer enters through setUserInfo, which lets loadWallet choose between
 * the server's gold and feed and those in the local file. After that, the inc methods change a
 * value through its setter, and for gold and feed the caller chooses whether the file is written
 * too. The town level is not stored but worked out from the experience, so a rise is found by
 * comparing it before and after a gain. Views are refreshed only if they exist.
 */
#include "game/gameManager/DataMgr.h"

#include "game/custom/InGameConst.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/net/ConnectMgr.h"
#include "game/views/GameView.h"
#include "game/views/TopInterView.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"

#include <algorithm>
#include <limits>

namespace mirrowen {
namespace {

constexpr std::string_view kContinueFlag = "continue_user_db_gameinfo";

void refreshCounter(TopInterView::Counter counter)
{
    if (auto* topBar = views().topInter.get())
        topBar->updateShow(counter);
}

void redraw(const TownList& plots)
{
    for (const auto& plot : plots)
        if (plot && plot->townObj)
            plot->townObj->init();
}

} // namespace

void DataMgr::setUserInfo(std::string_view requestFlag, const UserInfo& info)
{
    SaveMgr::getInstance().setNick(info.nick);
    userThumb = info.thumb;
    userRuby_ = info.ruby;
    heart_ = info.heart;
    setTownExp(info.town_exp);
    // Reads townExp_, so the experience has to be set first. Any town experience ends the
    // tutorial, whatever tutoYN says.
    tutoFlag = info.tutoYN && townExp_ == 0;
    loadWallet(requestFlag == kContinueFlag, info);
    setSlotLevels(info.animal_slot_lv, info.item_slot_lv);
    updt = info.updt;
    free_a_g1 = info.free_a_g1;
    free_a_g2 = info.free_a_g2;
    free_a_r1 = info.free_a_r1;
    free_i_g1 = info.free_i_g1;
    free_i_g2 = info.free_i_g2;
    free_i_r1 = info.free_i_r1;
    powerup = info.powerup;
    park_ = info.park;
    userLikePoint_ = info.likepoint;
}

void DataMgr::loadWallet(bool continued, const UserInfo& info)
{
    auto& saves = SaveMgr::getInstance();
    auto& mills = FeedMgr::getInstance();

    // The mills are saved along with the gold, so another account's must be gone before the file is touched.
    if (saves.getCustno() != loadedCustno_)
        mills.reset();
    loadedCustno_ = saves.getCustno();

    // The file is first written when the tutorial's end is answered. If that answer was lost, only the server knows.
    const UserSave servers{.gold = info.user_gold, .feed = info.user_feed};
    const auto start = continued ? servers : saves.loadUserdataLocal().value_or(servers);
    // The mills must be filled before saveUserdataLocal below, which writes them along with the
    // gold.
    mills.setSaveObj(start.feedObj);
    userGold_ = start.gold + info.upgold;
    userFeed_ = start.feed + info.upfeed;
    // The sums are written at once when they differ from the file: 500 gold in the file and an
    // upgold of 100 make 600, and without the save the next load would start from 500 again.
    if (continued || info.upgold > 0 || info.upfeed > 0)
        saves.saveUserdataLocal();
}

void DataMgr::setUserRuby(std::int64_t value, bool refresh)
{
    userRuby_ = value;
    if (refresh)
        refreshCounter(TopInterView::TYPE_RUBY);
}

void DataMgr::incUserRuby(std::int64_t amount, bool refresh)
{
    setUserRuby(userRuby_ + amount, refresh);
}

void DataMgr::setUserGold(std::int64_t value, bool refresh)
{
    userGold_ = value;
    if (refresh)
        refreshCounter(TopInterView::TYPE_GOLD);
}

// A negative amount spends. Nothing here stops at zero, so the caller must know that the gold
// suffices. With save off, the new sum stays in memory until something else writes the file.
void DataMgr::incUserGold(std::int64_t amount, bool refresh, bool save)
{
    setUserGold(userGold_ + amount, refresh);
    if (save)
        SaveMgr::getInstance().saveUserdataLocal();
}

void DataMgr::setUserFeed(std::int64_t value, bool refresh)
{
    userFeed_ = value;
    if (refresh)
        refreshCounter(TopInterView::TYPE_FEED);
}

void DataMgr::incUserFeed(std::int64_t amount, bool save)
{
    setUserFeed(userFeed_ + amount, true);
    if (save)
        SaveMgr::getInstance().saveUserdataLocal();
}

void DataMgr::updateTopInter() const
{
    refreshCounter(TopInterView::TYPE_ALL);
}

void DataMgr::setHeart(std::int64_t value)
{
    // Clamped while still 64 bits wide, because a large value could change its sign or size when
    // narrowed to int.
    heart_ = static_cast<int>(std::clamp<std::int64_t>(value, 0, PurseRules::kMaxHearts));
}

void DataMgr::incPower(int amount)
{
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, so it cannot overflow before the clamp: 2147483647 plus 1
    // stays 2147483647.
    powerup = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{powerup} + amount, Limits::min(), Limits::max()));
}

int DataMgr::townLv() const
{
    return TownRules::getTownLvForExp(townExp_);
}

// Sets the value without raising a level, so loading the player's data triggers no popup and no
// request to the server.
void DataMgr::setTownExp(std::int64_t exp)
{
    townExp_ = TownRules::capTownExp(exp);
}

void DataMgr::incTownExp(std::int64_t amount)
{
    const int before = townLv();
    setTownExp(townExp_ + amount);
    if (townLv() > before)
        raiseTownLevel();
    // Runs without a new level too, since the experience itself has changed.
    if (auto* topBar = views().topInter.get())
        topBar->updateTownlvInfo();
}

// Expects townExp_ to hold the new value already, because townLv() is read from it.
void DataMgr::raiseTownLevel() const
{
    auto& town = TownMgr::getInstance();
    const bool rubyLevel = townLv() == TownRules::TOWN_EX_RUBY;
    if (rubyLevel)
        for (const auto& deco : town.getDecoExData())
            if (deco->area() == Const::AREA_RUBY_DECO)
                deco->setLv(TownRules::kRubyDecoTopLevel);
    const auto opened = town.updateTownEx();

    if (auto* game = views().game.get()) {
        // Plots are redrawn only while the town is on screen, but the popup appears on any screen.
        // At the ruby level the ruby decoration is redrawn in place of the opened plots, after its
        // level was set above.
        if (game->getNowScreen() == ScreenKey::kTown)
            redraw(rubyLevel ? TownList{town.getRubyDecoData()} : opened);
        game->showCustomPopup(Const::POPUP_TOWNUP);
    }
    ConnectMgr::getInstance().saveTownLv();
}

int DataMgr::getFriTownLv(std::int64_t exp)
{
    return TownRules::getTownLvForExp(exp);
}

void DataMgr::setSlotLevels(int animalSlotLv, int itemSlotLv)
{
    // The levels come from outside, so they are brought into range before slotCapacity uses them.
    animalSlotLv_ = std::clamp(animalSlotLv, 0, InGameConst::kMaxSlotLevel);
    itemSlotLv_ = std::clamp(itemSlotLv, 0, InGameConst::kMaxSlotLevel);
}

int DataMgr::getMaxAnimalSlotCnt() const
{
    return InGameConst::slotCapacity(animalSlotLv_);
}

int DataMgr::getMaxItemSlotCnt() const
{
    return InGameConst::slotCapacity(itemSlotLv_);
}

// The length of park_ comes from the server's answer, so the methods below test the index here
// before using it.
bool DataMgr::isCourse(int course) const
{
    return course >= 0 && course < std::ssize(park_);
}

// Zero means that the walk is over but not yet reset, while kNoWalk means that there is none. With
// an endTime of 1000, a server time of 940 gives 60, and 1010 gives 0 instead of -10.
std::int64_t DataMgr::chkParkTime(int course) const
{
    if (!isCourse(course) || park_[course].endTime == 0)
        return kNoWalk;
    return std::max<std::int64_t>(park_[course].endTime - BoardMgr::getInstance().getSvrTime(), 0);
}

void DataMgr::startPark(int course, std::string_view animal, std::int64_t seconds)
{
    // Stores the moment of the end and not the time left, so nothing has to count down. A walk
    // already on this course is replaced.
    if (isCourse(course))
        park_[course] = {BoardMgr::getInstance().getSvrTime() + seconds, std::string(animal)};
}

void DataMgr::resetPark(int course)
{
    if (isCourse(course))
        park_[course] = {};
}

std::string DataMgr::getParkData(int course) const
{
    return isCourse(course) ? park_[course].animal : "";
}

} // namespace mirrowen
