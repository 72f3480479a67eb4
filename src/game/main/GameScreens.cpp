// Changes of screen: the overlay comes, the old screen is released, the new one is set up, the overlay goes.
#include "engine/Engine.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/GameLayers.h"
#include "game/manager/AdMgr.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/farm/FarmSpMgr.h"

#include <utility>

namespace mirrowen {

namespace {

// Without an ad, the old screen is released at 0.2, the new one is set up at 0.7 and the overlay
// goes at 1.5, counted from the start of the change.
constexpr double kReleaseDelay = 0.2;
constexpr double kSetUpDelay = 0.5;
constexpr double kOverlayStay = 0.8;
constexpr double kActivationPoll = 0.1;

constexpr int kFeverBonusAfterCage = 10; // seconds off the wait for the next fever angel
constexpr int kFeverBonusAfterContest = 20;

// Compared with the whole id, so direction counts: contest,town can bring an ad here, town,contest
// can't.
constexpr std::array<std::string_view, 4> kChangesWithAds{"town,farm", "farm,town", "farm,farm", "contest,town"};

void restartTownMusic()
{
    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM_TOWN);
}

} // namespace

// Runs twice for each change: to bring the overlay and release the old screen, and then to set up the new one.
void Game::runChange(NavigationEvent change, bool wasHeld)
{
    // A change resumed after an ad carries wasHeld through both passes, so that it isn't held
    // again.
    if (!wasHeld && holdForInterstitial(change))
        return;
    // ani tells the two passes apart: the first clears it in its own copy, and the second finds it
    // false and goes straight to the set-up.
    if (!change.params.ani) {
        setUpScreen(change.to());
        return;
    }

    // Left running, that timer would take the new overlay away too soon: for a change begun 0.5
    // after the last set-up, only 0.3 later.
    overlayEnd_.cancel(); // of an earlier change
    getCustomPopup<InterLoading>().init();
    change.params.ani = false;
    after(kReleaseDelay, [this, change, wasHeld] {
        releaseScreen(change.from(), change.to());
        after(kSetUpDelay, [this, change, wasHeld] { runChange(change, wasHeld); });
    });
}

bool Game::holdForInterstitial(const NavigationEvent& change)
{
    const bool adShown =
        std::ranges::count(kChangesWithAds, change.params.id) > 0 && AdMgr::getInstance().showFullBanner();
    if (!adShown || DataMgr::getInstance().tutoFlag)
        return false;
    heldChange_ = change;
    return true;
}

void Game::backChangeScreen()
{
    // Nothing is waiting if the ad came during the tutorial, when holdForInterstitial lets the
    // change go on at once.
    if (!heldChange_)
        return;
    // The change waits until the engine is active again, looking every 0.1. Emptying heldChange_
    // before the change runs makes it run once, even if several polls are pending.
    if (engine().active())
        runChange(*std::exchange(heldChange_, std::nullopt), true);
    else
        after(kActivationPoll, [this] { backChangeScreen(); });
}

void Game::setUpScreen(const std::string& key)
{
    nowScreen_ = key;
    if (key == ScreenKey::kContest) {
        getScreen<InContest>().loadAnimal(); // it hides the overlay itself
        return;
    }

    if (key == ScreenKey::kIntro) {
        getScreen<Intro>().initialize();
        restartTownMusic();
    } else {
        if (key == ScreenKey::kTown)
            getScreen<InTown>().initialize();
        else if (key == ScreenKey::kFriTown)
            getScreen<InFriTown>().initialize();
        else if (key == ScreenKey::kFarm)
            getScreen<InFarm>().initialize();
        else
            return;
        getCustomPopup<TopInter>().init();
    }
    overlayEnd_ = after(kOverlayStay, [this] { hideInterload(); });
}

void Game::releaseScreen(const std::string& key, const std::string& next)
{
    // nowScreen_ still names the screen being left, so popCustomPop judges popups that close
    // during the release against the old screen.
    if (next == ScreenKey::kIntro)
        closeEveryPopup();

    if (key == ScreenKey::kIntro) {
        getScreen<Intro>().disposeTemporarily();
    } else if (key == ScreenKey::kTown) {
        getScreen<InTown>().disposeTemporarily();
        releaseTown();
    } else if (key == ScreenKey::kFriTown) {
        getScreen<InFriTown>().disposeTemporarily();
        releaseTown();
    } else if (key == ScreenKey::kFarm) {
        SoundMgr::getInstance().stopAll();
        // From cage to cage no music is started here, and for the title screen setUpScreen starts
        // it.
        if (next == ScreenKey::kTown || next == ScreenKey::kFriTown)
            SoundMgr::getInstance().playMusic(SoundMgr::BGM_TOWN);
        getScreen<InFarm>().disposeTemporarily();
        getCustomPopup<TopInter>().hide();
        closeLargePopups();
        FarmSpMgr::getInstance().decFeverWaitT(kFeverBonusAfterCage);
    } else if (key == ScreenKey::kContest) {
        restartTownMusic();
        getScreen<InContest>().disposeTemporarily();
        FarmSpMgr::getInstance().decFeverWaitT(kFeverBonusAfterContest);
    }
}

// What the player's own town and a friend's have in common.
void Game::releaseTown()
{
    getCustomPopup<TopInter>().hide();
    AniMgr::getInstance().resetTownFactory();
    getCustomPopup<PopTownInfo>().destroy();
    getCustomPopup<PopContest>().destroy();
    getCustomPopup<PopContestShop>().destroy();
    closeLargePopups();
    // Comes last, once the town and the popups that may draw from this atlas have been torn down.
    Assets::removeTextureAtlas("town");
}

void Game::hideInterload()
{
    auto& overlay = getCustomPopup<InterLoading>();
    overlay.setVisible(false);
    overlay.hide();
    // The zoom starts only after the overlay has gone, so that the movement can be seen.
    if (nowScreen_ == ScreenKey::kFriTown)
        getScreen<InFriTown>().zoomIn();
}

void Game::gotoFriTown()
{
    playSound(Sounds::SOUND_LOADING);
    // closeLargePopups leaves the ranking out, so without this it would stay open over the
    // friend's town.
    closeIfOpen({&getCustomPopup<PopRank>()});
    if (nowScreen_ == ScreenKey::kFriTown)
        getScreen<InFriTown>().zoomOut();
    else if (nowScreen_ == ScreenKey::kTown)
        getScreen<InTown>().zoomOut();
    changeScreen(nowScreen_, ScreenKey::kFriTown);
}

} // namespace mirrowen
