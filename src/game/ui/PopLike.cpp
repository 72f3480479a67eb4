/*
 * Shows a board of players under two tabs and a box for finding a player by number. init always
 * starts on the favourites; showList then takes the rows from BoardMgr if it has them, and
 * otherwise requests them from the server. Rows enter the board through setLikeData, which is also
 * open to outside callers through the view registered in the constructor. hide empties the board
 * again but keeps the built controls.
 */
#include "game/ui/PopLike.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/EditableText.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopLikeObj.h"
#include "game/ui/PopMsg.h"
#include "game/ui/social/PlayerBoard.h"
#include "game/views/Views.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{6, 60, 468, 680};
constexpr double kCloseX = 448;
constexpr Point kHelpCentre{36, 78};
constexpr Placement kBoard{25, 164};
constexpr Size kWindow{430, 380};
constexpr Rect kCount{330, 624, 120, 24};
constexpr Placement kIdBox{34, 632};
constexpr Rect kId{100, 662, 170, 40};
constexpr double kIdSize = 14; // in every language: it holds only digits
constexpr Point kFindCentre{370, 683};
// The number is handled as text throughout, so leading zeros survive: 00123456 is looked up as
// typed.
constexpr EditableText::Limits kIdLimits{.length = 8, .characters = "0123456789"};

struct TabLook {
    std::string_view name;
    std::string_view frames; // selected, then not
    Point centre;
};

// The entries stand in the order of LikeCate, whose values index both this table and tabs_.
constexpr std::array<TabLook, 2> kTabs{{
    {"favouritesTab", "likeFavBtn", {138, 140}},
    {"likeRankingTab", "likeRankBtn", {342, 140}},
}};

} // namespace

PopLike::PopLike(Game& game) : Popup(game)
{
    // Registered at construction, before anything is built, so calls through the view may come
    // before the first opening.
    views().popLike = *this;
}

void PopLike::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    Button& closeButton = add<PopupFrame>(kPanel, atlas.frame("likeTitleTxt0000")).closeButton();
    closeButton.setX(kCloseX);
    closeButton.onTriggered(*this, [this] { hide(); });
    addClickButton(*this, "helpButton", atlas.frame("qBtnS0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("like"));
    });
    addTabs();
    addFindBox();

    board_ = place<PlayerBoard>(kBoard, kWindow);
    // The rows are made once, as many as there can be favourites, and are filled and emptied
    // afterwards.
    board_->addRows<PopLikeObj>(InGameConst::MAX_FAV);
    count_ = place<TextField>({kCount.x, kCount.y}, kCount.width, kCount.height, "", boldText(17, kInk, Anchor::Right));
    count_->setName("favouriteCount");
}

void PopLike::addTabs()
{
    for (const LikeCate category : {LikeCate::Fav, LikeCate::Rank}) {
        const auto index = static_cast<std::size_t>(category);
        const TabLook& look = kTabs[index];
        Button& tab = addButton(*this, std::string(look.name), Assets::getPopup1().frame(look.frames, 0), look.centre);
        // A scale of 1 keeps a pressed tab at its full size.
        tab.setScaleWhenDown(1);
        tab.onTriggered(*this, [this, category] { selectTab(category); });
        tabs_[index] = tab;
    }
}

void PopLike::addFindBox()
{
    const Atlas& atlas = Assets::getPopup1();
    place<Image>(kIdBox, atlas.frame("likeIdBg0000"));
    addClickButton(*this, "findButton", atlas.frame("likeFriBtn0000"), kFindCentre).onTriggered(*this, [this] {
        findPlayer();
    });

    TextStyle idStyle = boldText(kIdSize, kBlack, Anchor::Left); // not the brown of the popup's lettering
    // Set again after boldText, so the size is exactly 14 whatever boldText made of it.
    idStyle.size = kIdSize;
    id_ = place<EditableText>({kId.x, kId.y}, Size{kId.width, kId.height}, idStyle, kIdLimits);
    id_->setName("idBox");
    onTap(*id_, *this, [this] {
        playSound(Sounds::SOUND_CLICK);
        id_->edit();
    });
    // Typed text reaches the label only through this signal, and findPlayer reads the label.
    id_->edited.connect(*this, [this](const std::string& typed) {
        playSound(Sounds::SOUND_CLICK);
        id_->label().setText(typed);
    });
}

void PopLike::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    playSound(Sounds::SOUND_POP_OPEN);
    // Set directly and not through selectTab, which would do nothing if the favourites were
    // already chosen and would play a second sound.
    nowCate_ = LikeCate::Fav;
    id_->label().setText("");
    board_->list().init();
    showList();
    setVisible(true);
}

void PopLike::hide()
{
    if (!visible())
        return;
    game_.popCustomPop(*this);
    playSound(Sounds::SOUND_CLICK);
    board_->list().destroy();
    destroy();
    // Ends an edit that is still going on, so that it does not outlast the popup.
    id_->cancel();
    setVisible(false);
}

void PopLike::destroy()
{
    // The board does not exist before the first opening, so there is nothing to empty then.
    if (built())
        board_->emptyRows();
}

void PopLike::setLikeData(LikeCate, const RankList& rows, int myRank)
{
    // Rows that come before the board is built are dropped here; init calls showList, which looks
    // for them again.
    if (built())
        board_->fill(rows, &RankData::likepoint, myRank, DataMgr::getInstance().userLikePoint());
}

void PopLike::selectTab(LikeCate category)
{
    // A touch on the chosen tab makes no sound and sends no request.
    if (category == nowCate_)
        return;
    nowCate_ = category;
    playSound(Sounds::SOUND_WEAK_CLICK);
    showList();
}

void PopLike::showList()
{
    for (std::size_t index = 0; index < tabs_.size(); ++index)
        tabs_[index]->setFrame(
            Assets::getPopup1().frame(kTabs[index].frames, static_cast<LikeCate>(index) != nowCate_));
    const bool favourites = nowCate_ == LikeCate::Fav;
    count_->setVisible(favourites);

    const BoardMgr& boards = BoardMgr::getInstance();
    // A null list means that BoardMgr has none to show, which is not the same as an empty list: an
    // empty one is shown as it is and no request is sent.
    if (const RankList* rows = boards.getLikeList(nowCate_)) {
        // The player's rank differs between the two lists, so it is picked by the same category as
        // the rows.
        setLikeData(nowCate_, *rows, favourites ? boards.myLikeFavRank() : boards.myLikeTotalRank());
        // The text is written on both tabs, but the field is visible only with the favourites.
        count_->setText(fmt::format("{} / {}", rows->size(), InGameConst::MAX_FAV));
    } else {
        ConnectMgr::getInstance().getLikeData(nowCate_);
    }
}

void PopLike::findPlayer() const
{
    const std::string& custno = id_->label().text();
    // An empty box and the player's own number are turned down here with one message, without
    // asking the server.
    if (custno.empty() || custno == SaveMgr::getInstance().getCustno())
        PopMsg::getInstance().init("err_none_id");
    else
        ConnectMgr::getInstance().findUserData(custno);
}

} // namespace mirrowen
