/*
 * Runs the player's own town, from the tutorial's changes to the model through the building of the
 * map to the reward bubbles. initialize() depends on its order: the tutorial first prepares the
 * data, then map and menu read it, and only then does the tutorial go on or the first entry's
 * notices appear. Afterwards enterHandler() runs each frame and looks at the bubbles once a
 * second, but not during the tutorial or the move mode. moveMode_ is shared by that check and the
 * methods that swap buildings, and is mirrored to the map.
 */
#include "game/screens/InTown.h"

#include "engine/display/Button.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/NumObj.h"
#include "game/objects/town/MenuObj.h"
#include "game/objects/town/TownMapSp.h"
#include "game/ui/PopImgNotice.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopShop.h"
#include "game/ui/PopTownInfo.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr Placement kHeartCount{36, 31, Anchor::Centre}; // on the heart button
constexpr int kHeartDigits = 2;

constexpr std::int64_t kTutorialGold = 3000;
constexpr std::int64_t kTutorialFeed = 4000;
// Positions in the list of all cages, counted from zero, so the third and fourth cage.
constexpr std::array<std::size_t, 2> kTutorialEmptyCages{2, 3};

// True when the bubble has just appeared.
bool setBubble(const TownPtr& plot, bool raised)
{
    // A missing plot, or one that has no view at the moment, counts as no new bubble.
    return plot && plot->townObj && plot->townObj->update(raised);
}

bool walkHasEnded()
{
    // One course at zero is enough, whichever it is.
    for (int course = 0; course < std::ssize(InGameConst::PARK_WARK_TIME); ++course)
        if (DataMgr::getInstance().chkParkTime(course) == 0)
            return true;
    return false;
}

const std::string& textOf(const NoticeData& notice)
{
    return MainConfig::LANG == Lang::Ko ? notice.desc_k : notice.desc_e;
}

// Takes a type's notices out of the cache, and answers those meant for this language and version.
std::vector<NoticeData> takeNotices(std::string_view type)
{
    std::vector<NoticeData> notices = BoardMgr::getInstance().getNoticeData(type, true);
    const auto version = static_cast<double>(MainConfig::GAME_VERSION);
    std::erase_if(notices, [version](const NoticeData& notice) {
        // Both version bounds are inclusive: a notice for 1.2 to 1.5 is kept at 1.5 and dropped at
        // 1.6. Dropped notices have left the cache too, so they are not looked at again.
        return textOf(notice).empty() || version < notice.ver_min || version > notice.ver_max;
    });
    return notices;
}

} // namespace

InTown::InTown(Game& game) : TownScreen(game)
{
    views().inTown = *this;
    // Lets chkNotice() greet the next account. The connection belongs to wholeRun_, so a wipe is
    // noticed even while the contents are released.
    SaveMgr::getInstance().wiped.connect(wholeRun_, [this] { firstPopFlag_ = true; });
}

void InTown::buildContents()
{
    addMap();
    menuObj_ = add<MenuObj>(game_, *this);
    addFriendButton();

    auto& heartBtn = place<Button>(kSecondSideButton, Assets::getTown().frame("heartBtn0000"));
    heartBtn.setName("heartButton");
    heartBtn.onTriggered(*this, [this] { game_.showCustomPopup(Const::SHOP_HEART); });
    heartNumObj_ = heartBtn.place<NumObj>(kHeartCount, kHeartDigits, NumObj::WBS);
    heartNumObj_->setName("heartCount");
}

void InTown::initialize()
{
    ensureBuilt();
    const DataMgr& player = DataMgr::getInstance();
    if (player.tutoFlag)
        prepareTutorial();

    // Each entry starts a fresh second outside the move mode, whatever state the last visit ended
    // in.
    actT_ = 0;
    moveMode_ = MOVE_NONE;
    townMapSp_->init();
    menuObj_->init();
    onFrame(*this, [this] { enterHandler(); });

    updateHeart();
    FeedMgr::getInstance().start();
    player.updateTopInter();
    AniMgr::getInstance().resetTempFactory();

    // The tutorial comes before the notices and leaves firstPopFlag_ set, so they are still due at
    // the first entry after it.
    if (player.tutoFlag)
        resumeTutorial();
    else if (firstPopFlag_)
        chkNotice();
    else
        AnimalMgr::getInstance().rechkCollectData();
    updateFreeMark();
    setVisible(true);
}

void InTown::disposeTemporarily()
{
    // Pairs with start() in initialize(). FeedMgr looks after the mills' bubbles, so it stops
    // before the contents that show them go.
    FeedMgr::getInstance().stop();
    releaseContents();
}

// Ahead of the map, which is built from what this leaves in the model. None of it reaches the server.
void InTown::prepareTutorial()
{
    const std::string_view step = game_.getTutorialType();
    // Nothing to prepare here; resumeTutorial() takes this step on once the map exists.
    if (step == "tuto_contest_5")
        return;
    if (step == "tuto_farm_8") {
        game_.showTutorial("tuto_park_1");
        return;
    }

    // Any other step begins the tutorial afresh, with its own animals, two cages at level 0 and
    // fixed amounts of gold and feed.
    AnimalMgr::getInstance().initTutoAnimalData();
    const TownList& cages = TownMgr::getInstance().getFarmDataAll();
    for (const std::size_t cage : kTutorialEmptyCages)
        if (cage < cages.size())
            cages[cage]->setLv(0);
    DataMgr::getInstance().setUserGold(kTutorialGold, true);
    DataMgr::getInstance().setUserFeed(kTutorialFeed, true);
    game_.showTutorial("tuto_ready");
}

void InTown::resumeTutorial()
{
    // Asked for again, not passed on from prepareTutorial(), which may have called showTutorial()
    // in the meantime.
    const std::string_view step = game_.getTutorialType();
    if (step == "tuto_park_1")
        moveTownPos(TownMgr::getInstance().getParkData());
    else if (step == "tuto_contest_5")
        game_.showTutorial("tuto_townup_1");
}

void InTown::enterHandler()
{
    animateMap();
    // The count wraps once a second: with 60 frames to a second it runs from 0 to 59, and the
    // check falls on the wrap. A check that falls in the move mode is skipped and not made up for,
    // so the next one waits for the next wrap.
    actT_ = (actT_ + 1) % kFramesPerSecond;
    if (actT_ == 0 && moveMode_ == MOVE_NONE && !DataMgr::getInstance().tutoFlag)
        actTimerHandler();
}

// The mills are left out: FeedMgr looks after their bubbles.
void InTown::actTimerHandler()
{
    const TownMgr& town = TownMgr::getInstance();
    const std::int64_t now = BoardMgr::getInstance().getSvrTime();
    bool anyRose = false;

    // The |= operator calls setBubble() for every plot, even once anyRose is true. A
    // short-circuiting || would leave the later bubbles out of date.
    for (const TownPtr& cage : town.getFarmExData())
        anyRose |= setBubble(cage, cage->heartWaits() || AnimalMgr::getInstance().chkFarmGold(cage->idx, now));
    for (const TownPtr& deco : town.getDecoExData()) {
        anyRose |= setBubble(deco, FreeMgr::getInstance().isRewardDeco(deco->type_idx));
        game_.getCustomPopup<PopTownInfo>().updateDecoTime();
    }
    anyRose |= setBubble(town.getParkData(), walkHasEnded());

    // One sound for the whole round, however many bubbles rose. A bubble that was already up does
    // not count, so the sound is not repeated each second.
    if (anyRose)
        playSound(Sounds::SOUND_POP_OPEN);
}

void InTown::chkNotice()
{
    // Reads and clears the flag in one step, so a further call returns here.
    if (!std::exchange(firstPopFlag_, false))
        return;
    // The stored setting holds back the notices only; the free draw and the attendance are still
    // checked.
    if (SaveMgr::getInstance().loadPopNotiLocal())
        showNotices();
    ItemMgr::getInstance().chkFreeDrawT();
    ConnectMgr::getInstance().connAttend();
}

void InTown::showNotices()
{
    auto& messages = game_.getCustomPopup<PopMsg>();
    for (const NoticeData& notice : takeNotices(NoticeData::kText))
        messages.reinit("notice", textOf(notice), notice.data);

    for (const NoticeData& notice : takeNotices(NoticeData::kImage))
        game_.getCustomPopup<PopImgNotice>().initData(textOf(notice), notice.data);
    // Shown once, after the popup has been given all the image notices.
    game_.showCustomPopup(Const::POPUP_IMG_NOTI);

    for (const std::string_view gift : {NoticeData::kAnimalGift, NoticeData::kItemGift})
        for (const NoticeData& notice : takeNotices(gift))
            if (notice.data == "Y")
                messages.reinit(gift, textOf(notice));
}

void InTown::showPlusItem(int icon, std::int64_t amount, double x, double y)
{
    TownScreen::showPlusItem(icon, amount, x, y);
}

void InTown::updateFreeMark()
{
    if (menuObj_)
        menuObj_->updateFreeMark();
    game_.getCustomPopup<PopShop>().updateFreeMark();
}

void InTown::updateHeart()
{
    // The counter exists only while the contents are built. A change at any other time is picked
    // up by initialize().
    if (heartNumObj_)
        heartNumObj_->setNum(DataMgr::getInstance().heart());
}

void InTown::afterGetHeart(const TownPtr& cage)
{
    updateHeart();
    if (townMapSp_)
        townMapSp_->afterGetHeart(cage);
}

void InTown::setMoveMode(MoveMode mode)
{
    moveMode_ = mode;
    // Leaving the mode drops both picks, so the next swap cannot begin with a building chosen
    // earlier.
    if (mode == MOVE_NONE) {
        TownMgr::getInstance().selectTown.reset();
        TownMgr::getInstance().changeTown.reset();
    }
    if (townMapSp_)
        townMapSp_->setMoveMode(mode);
}

void InTown::clickMoveMode()
{
    if (moveMode_ != MOVE_NONE) {
        setMoveMode(MOVE_NONE);
        return;
    }
    setMoveMode(MOVE_SELECT);
    // Bubbles are lowered for the time of the move. actTimerHandler() does not run until the mode
    // ends, and its first check after that raises those still due.
    for (const TownPtr& plot : TownMgr::getInstance().getTownDataAll())
        setBubble(plot, false);
}

void InTown::hideMoveMode()
{
    if (moveMode_ != MOVE_NONE)
        setMoveMode(MOVE_NONE);
}

void InTown::actChangeTown()
{
    if (townMapSp_)
        townMapSp_->actChangeTown();
}

void InTown::moveTownPos(const TownPtr& plot)
{
    if (townMapSp_)
        townMapSp_->moveTownPos(plot);
}

} // namespace mirrowen
