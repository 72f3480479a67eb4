/*
 * Shows the town of the player that FriMgr currently holds, and keeps its name, like count and
 * like button in step with the managers. FriMgr must hold the visited player before initialize(),
 * which builds the contents if needed, sets up the map and then copies name, count and favourite
 * state onto the nodes. From then on a frame handler animates the map, while the after... methods
 * adjust what is shown in place, without building it again.
 */
#include "game/screens/InFriTown.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownData.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/objects/TextStyles.h"
#include "game/objects/town/TownMapSp.h"
#include "game/ui/PopMsg.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr Placement kNamePlate{240, 148, Anchor::Centre};
constexpr Placement kName{240, 146, Anchor::Centre};
constexpr Size kNameBox{180, 30};
constexpr double kNameSize = 20;
constexpr Point kHelpButton{388, 148};

constexpr Point kLikeButton{390, 746};
constexpr Placement kLikeCaption{104, 23, Anchor::Centre}; // on the like button
constexpr Placement kLikeCount{104, 50, Anchor::Centre};
constexpr int kLikeDigits = 6;

bool isFavourite()
{
    return BoardMgr::getInstance().isFavList(FriMgr::getInstance().custno());
}

} // namespace

InFriTown::InFriTown(Game& game) : TownScreen(game)
{
    views().inFriTown = *this;
}

void InFriTown::buildContents()
{
    addMap();
    addFriendButton();

    auto& backBtn = place<Button>(kSecondSideButton, Assets::getTown().frame("backBtn0000"));
    backBtn.setName("homeButton");
    backBtn.onTriggered(*this, [this] {
        playSound(Sounds::SOUND_LOADING);
        game_.changeScreen(ScreenKey::kFriTown, ScreenKey::kTown);
    });

    addLikeButton();
    addNamePlate();
}

void InFriTown::addNamePlate()
{
    const Atlas& atlas = Assets::getTown();
    addClickButton(*this, "visitHelpButton", atlas.frame("qBtn0000"), kHelpButton).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("fri"));
    });
    place<Image>(kNamePlate, atlas.frame("townNameBg0000")).setTouchable(false);
    nameText_ = place<TextField>(kName, kNameBox.width, kNameBox.height, "", boldText(kNameSize));
    nameText_->setName("townName");
}

void InFriTown::addLikeButton()
{
    const Atlas& atlas = Assets::getTown();
    likeBtn_ = addButton(*this, "likeTownButton", atlas.frame("likeBtn0000"), kLikeButton);
    likeBtn_->place<Image>(kLikeCaption, langFrame(atlas, "likeBtnTxt"));
    likeNumObj_ = likeBtn_->place<NumObj>(kLikeCount, kLikeDigits, NumObj::TWS, NumObj::CENTER);
    likeNumObj_->setName("likeCount");
    // The favourite state is read at the tap, not when the button is built, so the same button
    // offers to add or to remove as things stand. Count and colour stay as they are until
    // afterAddFav() or afterRemoveFav() is called.
    likeBtn_->onTriggered(*this,
                          [this] { game_.getCustomPopup<PopMsg>().init(isFavourite() ? "remove_fav" : "add_fav"); });
}

void InFriTown::initialize()
{
    // Has to come first: the lines below use references that buildContents() fills.
    ensureBuilt();
    townMapSp_->init(true);
    onFrame(*this, [this] { animateMap(); });
    DataMgr::getInstance().updateTopInter();
    AniMgr::getInstance().resetTempFactory();

    const FriMgr& visited = FriMgr::getInstance();
    nameText_->setText(visited.nick());
    likeNumObj_->setNum(visited.likepoint());
    // Grey marks a town that is already among the favourites.
    setGreyed(*likeBtn_, isFavourite());
    setVisible(true);
}

void InFriTown::zoomIn()
{
    if (!townMapSp_)
        return;
    // Starts enlarged at 1.2 and settles to 1, the counterpart of zoomOut(), which ends at 1.2.
    townMapSp_->setZoomTown(kTravelScale);
    townMapSp_->zoomTown(1);
}

void InFriTown::afterAddFav()
{
    showLiked(true);
}

void InFriTown::afterRemoveFav()
{
    showLiked(false);
}

void InFriTown::showLiked(bool liked)
{
    // Off screen there is nothing to update, and the next initialize() reads count and state from
    // the managers anyway.
    if (!visible())
        return;
    setGreyed(*likeBtn_, liked);
    // Counts on from the number shown and leaves FriMgr as it is: 41 becomes 42 after a like, and
    // 41 again after its removal.
    likeNumObj_->setNum(likeNumObj_->num() + (liked ? 1 : -1));
    playSound(liked ? Sounds::SOUND_EQP : Sounds::SOUND_UNEQP);
}

void InFriTown::afterSendHeart(int townIdx)
{
    const TownPtr cage = FriMgr::getInstance().getTownDataIdx(townIdx);
    if (!cage || !cage->townObj)
        return;
    // Set before the two calls below, which are handed the cage or refresh its view. Without a
    // stored player number the old value stays.
    cage->help = SaveMgr::getInstance().getCustno().value_or(cage->help);
    townMapSp_->afterSendHeart(cage);
    cage->townObj->init(false, true);
}

} // namespace mirrowen
