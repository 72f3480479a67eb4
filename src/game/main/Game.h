// The root of the stage. It owns every screen and popup, switches between the screens (GameScreens.cpp), and keeps the
// popup registry, the stack of open popups, the loading cover and the back key (GamePopups.cpp).
#pragma once

#include "engine/display/Node.h"
#include "game/events/NavigationEvent.h"
#include "game/views/GameView.h"

#include <tuple>

namespace mirrowen {

class HouseAdMgr;
class InContest;
class InFarm;
class InFriTown;
class InTown;
class InterLoading;
class Intro;
class Main;
class PopAnimalInfo;
class PopAttend;
class PopCollect;
class PopContest;
class PopContestShop;
class PopDataCode;
class PopEvol;
class PopHeartShop;
class PopHelp;
class PopImgNotice;
class PopLike;
class PopMsg;
class PopNewInfo;
class PopPark;
class PopQuest;
class PopRank;
class PopSetup;
class PopShare;
class PopShop;
class PopTownInfo;
class PopTownLv;
class PopTownUp;
class PopUpgrade;
class Popup;
class TopInter;
class TopMsgPop;
class TopRewardPop;
class TutorialSp;

class Game : public Node, public GameView {
public:
    void setMain(Main& main) { main_ = &main; }
    Main& getMain() const { return *main_; }

    // Starts the game proper, once the launch logo has gone.
    void init();

    void pauseGame();
    void continueGame();
    void setEvtRubyFlag(bool shared) { evtRubyFlag_ = shared; }
    void actBackKey();

    // The registry: game.getScreen<InTown>(), game.getCustomPopup<PopShop>().

    template <class T>
    T& getScreen() const
    {
        return *std::get<Ref<T>>(screens_);
    }

    template <class T>
    T& getCustomPopup() const
    {
        return *std::get<Ref<T>>(popups_);
    }

    void showCustomPopup(std::string_view key, const PopupArg& arg = {}) override;

    // Screens

    std::string_view getNowScreen() const override { return nowScreen_; }
    void changeScreen(std::string_view from, std::string_view to) { dispatch(NavigationEvent(from, to)); }
    void gotoIntro() { changeScreen(nowScreen_, ScreenKey::kIntro); }
    void gotoFriTown() override;
    void backChangeScreen(); // an interstitial has closed
    void hideInterload();

    // The stack of open popups, which decides on the backdrop and on the top bar's second row

    void pushCustomPop(Popup& popup);
    void popCustomPop(Popup& popup, bool reopen = false);
    void resetCustomPop();

    // The heavy popups, built one after another behind the title screen's progress bar

    void drawSubPopup();
    void callSubPopup();
    bool chkSubPopup() const { return subPopupList_.empty(); }
    bool subPopupStarted() const { return subPopupStarted_; }

    // The loading cover

    void showMk();
    void hideMk();
    void hideLoadingBack();
    bool loading() const;

    // The layers that everyone talks to

    HouseAdMgr& houseAd() const { return *houseAd_; }
    void showTopMsg(std::string_view step, bool slideIn = false);
    void hideTopMsg();
    void showTutorial(std::string_view step) override;
    std::string_view getTutorialType() const;
    void updateTopQuestNewMark() override;

    // Now and then, asks the player to rate the game.
    void linkScorePop();

protected:
    void addedToStage() override;

private:
    struct HeavyPopup {
        Ref<Popup> popup;
        std::string_view progressText;
        double fraction;
    };

    template <class T>
    T& addLayer(std::string_view name);
    template <class T>
    void addCentred(std::string_view name, double y);
    void addScreens();
    void addPopupsUnderTopBar();
    void addPopupsOverTopBar();
    void addTopLayers();

    void runChange(NavigationEvent change, bool wasHeld);
    bool holdForInterstitial(const NavigationEvent& change);
    void setUpScreen(const std::string& key);
    void releaseScreen(const std::string& key, const std::string& next);
    void releaseTown();

    void showPlainPopup(std::string_view key);
    void prepareShop();
    static void closeIfOpen(std::initializer_list<Popup*> popups);
    void closeLargePopups();
    void closeEveryPopup();
    void updateBackdrop();
    bool largePopupOpen() const;

    Main* main_ = nullptr;
    std::tuple<Ref<InFriTown>, Ref<InTown>, Ref<InFarm>, Ref<InContest>, Ref<Intro>> screens_;
    std::tuple<Ref<PopTownInfo>, Ref<PopAnimalInfo>, Ref<PopEvol>, Ref<PopUpgrade>, Ref<PopHeartShop>, Ref<PopShop>,
               Ref<PopContest>, Ref<PopContestShop>, Ref<PopPark>, Ref<PopCollect>, Ref<PopQuest>, Ref<TopInter>,
               Ref<PopLike>, Ref<PopRank>, Ref<PopNewInfo>, Ref<PopTownUp>, Ref<PopSetup>, Ref<PopShare>,
               Ref<PopDataCode>, Ref<PopMsg>, Ref<PopHelp>, Ref<PopImgNotice>, Ref<PopAttend>, Ref<PopTownLv>,
               Ref<TutorialSp>, Ref<TopMsgPop>, Ref<TopRewardPop>, Ref<InterLoading>>
        popups_;
    Ref<HouseAdMgr> houseAd_;
    Ref<Node> backdrop_;
    Ref<Node> loadingCover_;
    Ref<Node> loadingArrow_;

    std::string nowScreen_ = "Intro"; // no screen's key, until the first change
    std::optional<NavigationEvent> heldChange_;
    Handle overlayEnd_;
    bool evtRubyFlag_ = false;

    std::vector<Popup*> customPopupArr_;
    std::vector<Popup*> customPopupReopenArr_;
    std::vector<HeavyPopup> subPopupList_;
    bool subPopupStarted_ = false;
};

} // namespace mirrowen
