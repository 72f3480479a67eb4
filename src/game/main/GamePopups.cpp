// Opening popups by key, the stack of open ones, the start-up chain, the loading cover and the back key.
#include "game/gameManager/DataMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/main/GameLayers.h"
#include "game/manager/AdMgr.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr double kArrowTurnPerFrame = -0.2;

constexpr std::array kShopTabs{Const::SHOP_ANIMAL, Const::SHOP_ITEM, Const::SHOP_FEED, Const::SHOP_GOLD};

template <class T>
T optionalArg(const PopupArg& arg)
{
    const T* value = std::get_if<T>(&arg);
    return value ? *value : T{};
}

} // namespace

void Game::showCustomPopup(std::string_view key, const PopupArg& arg)
{
    if (std::ranges::count(kShopTabs, key) > 0) {
        prepareShop();
        getCustomPopup<PopShop>().init(key);
    } else if (key == Const::SHOP_HEART) {
        prepareShop();
        getCustomPopup<PopHeartShop>().init();
    } else if (key == Const::INFO_ANIMAL || key == Const::INFO_ITEM) {
        getCustomPopup<PopAnimalInfo>().init(key, optionalArg<AnimalPtr>(arg));
    } else if (key == Const::POPUP_SETUP) {
        closeIfOpen({&getCustomPopup<PopQuest>(), &getCustomPopup<PopLike>(), &getCustomPopup<PopCollect>()});
        getCustomPopup<PopSetup>().init();
    } else if (key == Const::POPUP_HELP) {
        getCustomPopup<PopHelp>().init(optionalArg<std::string>(arg));
    } else if (key == Const::POPUP_TOWN) {
        getCustomPopup<PopTownInfo>().init(std::get<TownPtr>(arg));
    } else if (key == Const::POPUP_UPG) {
        getCustomPopup<PopUpgrade>().init(std::get<ItemPtr>(arg));
    } else if (key == Const::POPUP_EVOL) {
        getCustomPopup<PopEvol>().init(std::get<Ref<AnimalAniView>>(arg));
    } else if (key == Const::POPUP_REWARD_POP) {
        getCustomPopup<TopRewardPop>().init(std::get<QuestPtr>(arg));
    } else if (key == Const::POPUP_SHARE) {
        getCustomPopup<PopShare>().init(std::get<std::shared_ptr<const Bitmap>>(arg));
    } else if (const auto* animals = std::get_if<AnimalList>(&arg)) { // only the reveal keys come with a list
        getCustomPopup<PopNewInfo>().init(key, *animals);
    } else if (const auto* items = std::get_if<ItemList>(&arg)) {
        getCustomPopup<PopNewInfo>().init(key, *items);
    } else {
        showPlainPopup(key);
    }
}

// Those that are opened with nothing.
void Game::showPlainPopup(std::string_view key)
{
    if (key == Const::POPUP_CONTEST)
        getCustomPopup<PopContest>().init();
    else if (key == Const::POPUP_CONTEST_SHOP)
        getCustomPopup<PopContestShop>().init();
    else if (key == Const::POPUP_PARK)
        getCustomPopup<PopPark>().init();
    else if (key == Const::POPUP_COLLECT)
        getCustomPopup<PopCollect>().init();
    else if (key == Const::POPUP_QUEST)
        getCustomPopup<PopQuest>().init();
    else if (key == Const::POPUP_LIKE)
        getCustomPopup<PopLike>().init();
    else if (key == Const::POPUP_RANK)
        getCustomPopup<PopRank>().init();
    else if (key == Const::POPUP_TOWNUP)
        getCustomPopup<PopTownUp>().init();
    else if (key == Const::POPUP_TOWN_LV)
        getCustomPopup<PopTownLv>().init();
    else if (key == Const::POPUP_IMG_NOTI)
        getCustomPopup<PopImgNotice>().init();
}

// Clears the way for a shop. The management and contest entry popups come back when it closes.
void Game::prepareShop()
{
    const auto setAside = [this](auto& popup, bool comesBack) {
        if (!popup.visible())
            return;
        if (comesBack)
            customPopupReopenArr_.push_back(&popup);
        popup.hide(false);
    };

    getScreen<InTown>().setVisible(false);
    closeIfOpen({&getCustomPopup<PopTownInfo>()});
    setAside(getCustomPopup<PopAnimalInfo>(), true);
    setAside(getCustomPopup<PopContestShop>(), false);
    setAside(getCustomPopup<PopPark>(), false);
    setAside(getCustomPopup<PopContest>(), true);
    closeIfOpen({&getCustomPopup<PopEvol>(), &getCustomPopup<PopQuest>(), &getCustomPopup<PopLike>(),
                 &getCustomPopup<PopCollect>()});
}

void Game::closeIfOpen(std::initializer_list<Popup*> popups)
{
    for (Popup* popup : popups)
        if (popup->visible())
            popup->hide();
}

void Game::closeLargePopups()
{
    closeIfOpen({&getCustomPopup<PopAnimalInfo>(), &getCustomPopup<PopShop>(), &getCustomPopup<PopHeartShop>(),
                 &getCustomPopup<PopPark>(), &getCustomPopup<PopContest>(), &getCustomPopup<PopLike>()});
}

// For the way back to the title screen: the records that popups show are about to be loaded anew, and the messages
// and quest toasts that wait were meant for the screens that are left.
void Game::closeEveryPopup()
{
    getCustomPopup<PopMsg>().closeAll();
    getCustomPopup<TopRewardPop>().closeAll();
    resetCustomPop();
    for (const auto& layer : children())
        if (auto* popup = dynamic_cast<Popup*>(layer.get()); popup && popup->visible())
            popup->dismiss();
}

void Game::pushCustomPop(Popup& popup)
{
    if (std::ranges::count(customPopupArr_, &popup) == 0)
        customPopupArr_.push_back(&popup);
    updateBackdrop();
    // Behind the backdrop the town would be drawn for no one. It goes on running while it is hidden.
    if (largePopupOpen())
        getScreen<InTown>().setVisible(false);
    getCustomPopup<TopInter>().setSubBtn(false);
}

void Game::popCustomPop(Popup& popup, bool reopen)
{
    std::erase(customPopupArr_, &popup);
    if (reopen && !customPopupReopenArr_.empty()) {
        Popup* waiting = customPopupReopenArr_.back();
        customPopupReopenArr_.pop_back();
        waiting->reopen();
    }

    updateBackdrop();
    const bool hasTopBar =
        nowScreen_ == ScreenKey::kTown || nowScreen_ == ScreenKey::kFarm || nowScreen_ == ScreenKey::kFriTown;
    if (hasTopBar && !largePopupOpen()) {
        auto& town = getScreen<InTown>();
        town.setVisible(town.built());
        getCustomPopup<TopInter>().setSubBtn(true);
    }
}

void Game::resetCustomPop()
{
    customPopupReopenArr_.clear(); // first, or a closing shop would bring a popup back
    for (Popup* popup : std::exchange(customPopupArr_, {}))
        closeIfOpen({popup});
    updateBackdrop();
}

void Game::updateBackdrop()
{
    backdrop_->setVisible(largePopupOpen());

    // The upgrade popup stays open under the shop, between it and the backdrop, and would show between its tiles.
    const bool shopOpen = std::ranges::count(customPopupArr_, &getCustomPopup<PopShop>()) > 0;
    getCustomPopup<PopUpgrade>().setAlpha(shopOpen ? 0 : 1);
}

bool Game::largePopupOpen() const
{
    const std::array<const Popup*, 5> large{&getCustomPopup<PopShop>(), &getCustomPopup<PopAnimalInfo>(),
                                            &getCustomPopup<PopContest>(), &getCustomPopup<PopPark>(),
                                            &getCustomPopup<PopHeartShop>()};
    return std::ranges::find_first_of(customPopupArr_, large) != customPopupArr_.end();
}

void Game::drawSubPopup()
{
    subPopupStarted_ = true;
    subPopupList_ = {
        {getCustomPopup<PopTownUp>(), "make town up", 0},
        {getCustomPopup<PopTownInfo>(), "make town info", 0.15},
        {getCustomPopup<PopAnimalInfo>(), "make animal info", 0.3},
        {getCustomPopup<PopEvol>(), "make evol popup", 0.75},
        {getCustomPopup<PopUpgrade>(), "make upgrade popup", 0.9},
        {getCustomPopup<PopNewInfo>(), "make newinfo popup", 1},
    };
    callSubPopup();
}

void Game::callSubPopup()
{
    if (subPopupList_.empty()) {
        getScreen<Intro>().setProgressTxt("", 1);
        return;
    }
    const HeavyPopup next = subPopupList_.front();
    subPopupList_.erase(subPopupList_.begin());
    getScreen<Intro>().setProgressTxt(next.progressText, next.fraction);
    next.popup->drawScreen();
}

void Game::showMk()
{
    loadingCover_->setVisible(true);
    loadingArrow_->setVisible(true);
    // A second request may show it again before the first has hidden it.
    loadingArrow_->onFrameReplacing(
        *this, [this] { loadingArrow_->setRotation(loadingArrow_->rotation() + kArrowTurnPerFrame); });
}

void Game::hideMk()
{
    hideLoadingBack();
    loadingArrow_->setVisible(false);
    loadingArrow_->enterFrame.disconnect(*this);
}

void Game::hideLoadingBack()
{
    loadingCover_->setVisible(false);
}

bool Game::loading() const
{
    return loadingCover_->visible();
}

void Game::actBackKey()
{
    auto& message = getCustomPopup<PopMsg>();
    auto& building = getCustomPopup<PopTownInfo>();
    // While the tutorial shows, its step points into the building popup (the habitat arrows, buy, the cage, feed and
    // close buttons): closed, it would leave the pointer on the bare town and the step's action unseen.
    const bool tutorialInBuilding = getCustomPopup<TutorialSp>().visible();
    if (message.visible()) {
        // After a finished contest, or a tutorial whose end was refused, this message's OK is the only way on.
        const bool stranded = nowScreen_ == ScreenKey::kContest || DataMgr::getInstance().tutoFlag;
        if (!stranded || message.type() != "network_err_intro")
            message.destroy();
    } else if (nowScreen_ == ScreenKey::kTown && building.visible() && !tutorialInBuilding) {
        building.hide();
    } else {
        AdMgr::getInstance().showExit();
    }
}

} // namespace mirrowen
