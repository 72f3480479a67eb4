/*
 * Builds the tree of layers when the game is put on stage, and passes later requests on to the
 * layer or manager that handles them. addedToStage fills the typed registry through addLayer, and
 * the order in which it adds the layers decides which covers which. The registry's references are
 * empty until then, so init and the calls that reach a layer through getScreen or getCustomPopup
 * must come afterwards.
 */
#include "game/main/Game.h"

#include "engine/display/Alert.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/GameLayers.h"
#include "game/main/MainConfig.h"
#include "game/manager/AniMgr.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/views/Views.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Storage.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr double kMiddle = kStageCentre.y;
constexpr double kBelowTopBar = 440;
constexpr double kRankingY = 420;
constexpr double kCoverOpacity = 0.3;
constexpr double kArrowHubOffset = 4;

constexpr double kRatingChance = 0.4;
constexpr std::string_view kRatedFile = "com.qav.ScoreBoard";
// The length is given by hand because the text starts with a zero byte, where a view made from the
// bare pointer would end, empty. The literal is split because \11 in one piece would be a single
// octal escape; as written it holds three bytes: 0, 1 and the character 1.
constexpr std::string_view kRatedContent{"\0\1"
                                         "1",
                                         3}; // the text "1", after its length

} // namespace

// The type alone decides where a layer is registered: a Screen goes to screens_, anything else,
// TopInter and InterLoading included, to popups_. std::get by type needs exactly one matching
// entry, so a new layer has to be listed in Game.h before this compiles.
template <class T>
T& Game::addLayer(std::string_view name)
{
    T& layer = add<T>(*this);
    layer.setName(std::string(name));
    if constexpr (std::derived_from<T, Screen>)
        std::get<Ref<T>>(screens_) = layer;
    else
        std::get<Ref<T>>(popups_) = layer;
    return layer;
}

// With its pivot at the stage centre, a popup placed at kMiddle keeps its own coordinates in line
// with the stage's; any other y shifts the whole popup by y - kMiddle.
template <class T>
void Game::addCentred(std::string_view name, double y)
{
    T& popup = addLayer<T>(name);
    popup.setPivot(kStageCentre.x, kStageCentre.y);
    popup.setPosition(kStageCentre.x, y);
}

// Everything is added bottom first.
void Game::addedToStage()
{
    views().game = *this;
    on<NavigationEvent>(NavigationEvent::CHANGE_SCREEN, *this,
                        [this](const NavigationEvent& change) { runChange(change, false); });
    AniMgr::getInstance().init();

    addScreens();
    addPopupsUnderTopBar();
    addLayer<TopInter>("TopInter");
    addPopupsOverTopBar();
    addTopLayers();
}

void Game::addScreens()
{
    addLayer<InFriTown>("InFriTown");
    addLayer<InTown>("InTown");
    addLayer<InFarm>("InFarm");
    addLayer<InContest>("InContest");
    addLayer<Intro>("Intro");
}

void Game::addPopupsUnderTopBar()
{
    backdrop_ = add<Image>(Assets::getCommon().frame("interBg0000"));
    backdrop_->setName("backdrop");
    backdrop_->setSize(kStageWidth, kStageHeight);
    backdrop_->setVisible(false);

    addCentred<PopTownInfo>("PopTownInfo", kMiddle);
    addCentred<PopAnimalInfo>("PopAnimalInfo", kMiddle);
    addCentred<PopEvol>("PopEvol", kBelowTopBar);
    addCentred<PopUpgrade>("PopUpgrade", kBelowTopBar);
    addCentred<PopHeartShop>("PopHeartShop", kMiddle);
    addCentred<PopShop>("PopShop", kMiddle);
    addCentred<PopContest>("PopContest", kBelowTopBar);
    addCentred<PopContestShop>("PopContestShop", kBelowTopBar);
    addCentred<PopPark>("PopPark", kBelowTopBar);
    addCentred<PopCollect>("PopCollect", kBelowTopBar);
    addCentred<PopQuest>("PopQuest", kBelowTopBar);
}

void Game::addPopupsOverTopBar()
{
    addCentred<PopLike>("PopLike", kBelowTopBar);
    addCentred<PopRank>("PopRank", kRankingY);
    addCentred<PopNewInfo>("PopNewInfo", kMiddle);
    addCentred<PopTownUp>("PopTownUp", kMiddle);
    addCentred<PopSetup>("PopSetup", kBelowTopBar);
    addCentred<PopShare>("PopShare", kMiddle);
    addCentred<PopDataCode>("PopDataCode", kMiddle);
    addLayer<PopMsg>("PopMsg").setPosition(kStageCentre);
    addCentred<PopHelp>("PopHelp", kBelowTopBar);
    addLayer<PopImgNotice>("PopImgNotice").setPosition(kStageCentre);
}

void Game::addTopLayers()
{
    // Layers added after the cover stay clear above it while it dims the rest. loading() reads the
    // cover's visibility, so the cover doubles as the flag for a load in progress.
    loadingCover_ = add<Quad>(kStageWidth, kStageHeight, kBlack, kCoverOpacity);
    loadingCover_->setName("loadingCover");

    addCentred<PopAttend>("PopAttend", kMiddle);
    addCentred<PopTownLv>("PopTownLv", kBelowTopBar);
    addLayer<TutorialSp>("TutorialSp");
    addLayer<TopMsgPop>("TopMsgPop").setX(kStageCentre.x);
    addLayer<TopRewardPop>("TopRewardPop").setX(kStageCentre.x);
    addLayer<InterLoading>("InterLoading");

    loadingArrow_ = place<Image>({kStageCentre.x, kStageCentre.y}, Assets::getCommon().frame("loadingArrow0000"));
    // Puts the turning point 4 to the left of the middle, for example at x = 26 in a picture 60
    // wide.
    loadingArrow_->setPivot(loadingArrow_->width() / 2 - kArrowHubOffset, loadingArrow_->height() / 2);
    hideMk();

    houseAd_ = add<HouseAdMgr>();
    houseAd_->setName("HouseAdMgr");
}

void Game::init()
{
    getScreen<Intro>().initialize();
    ItemMgr::getInstance().init();
    AnimalMgr::getInstance().init();
    TownMgr::getInstance().init();
    FeedMgr::getInstance().init();
    QuestMgr::getInstance().init();
}

void Game::pauseGame()
{
    SoundMgr::getInstance().pauseSound();
}

void Game::continueGame()
{
    OfferwallMgr::getInstance().chkUpRuby();
    // Reading and clearing the flag in one step makes a share count for one return to the game;
    // later returns skip this until setEvtRubyFlag sets it again.
    if (std::exchange(evtRubyFlag_, false)) {
        ConnectMgr::getInstance().chkShareEvt();
        BoardMgr::getInstance().getNoticeData("share_evt", true);
    }
    SoundMgr::getInstance().continueSound();
}

void Game::showTopMsg(std::string_view step, bool slideIn)
{
    getCustomPopup<TopMsgPop>().init(step, slideIn);
}

void Game::hideTopMsg()
{
    getCustomPopup<TopMsgPop>().hide();
}

void Game::showTutorial(std::string_view step)
{
    getCustomPopup<TutorialSp>().init(step);
}

std::string_view Game::getTutorialType() const
{
    return getCustomPopup<TutorialSp>().getType();
}

void Game::updateTopQuestNewMark()
{
    getCustomPopup<TopInter>().updateQuestNewMark();
}

void Game::linkScorePop()
{
    // The tests stop at the first that rules the question out, so storage is searched only after
    // the roll, which about four calls in ten pass, and not during the tutorial.
    if (MainConfig::debug || !rng().chance(kRatingChance) || DataMgr::getInstance().tutoFlag ||
        device().storage.exists(kRatedFile))
        return;

    // Captures nothing, so it stays valid when the alert is answered after this method has
    // returned. Only this answer writes the file, so a player who declines may be asked again.
    const auto yesFunc = [] {
        if (const FileResult written = device().storage.write(kRatedFile, kRatedContent); !written)
            reportFileError("write", kRatedFile, written.error()); // and the player may be asked again
        ConnectMgr::getInstance().linkMarket();
    };
    // Yes comes first in Korean and second in English, so yesFunc moves with it.
    if (MainConfig::LANG == Lang::Ko)
        Alert::show(*this, "평가하기", "게임을 재미있게 하셨으면 좋은 평가 주시고 가세요~", {"네", yesFunc},
                    Alert::Answer{"아니오"});
    else
        Alert::show(*this, "Rate & review", "Did you have fun games? Rate please~ ", {"NO"},
                    Alert::Answer{"YES", yesFunc});
}

} // namespace mirrowen
