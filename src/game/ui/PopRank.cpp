/*
 * Shows one ranking, picked by two settings: the contest and the weekly or total tab. Cards and
 * tabs change selectedContent_ or selectRank_, then showSelection() redraws the marks and
 * loadList() looks for the rows. Rows that BoardMgr holds fill the board at once; otherwise
 * ConnectMgr is asked for them, and the board waits for a call of setRankData(). The contents are
 * built when init() needs them and released by destroy(), while both settings are plain members
 * and outlast this.
 */
#include "game/ui/PopRank.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopRankObj.h"
#include "game/ui/social/PlayerBoard.h"
#include "game/util/QorUtil.h"
#include "game/views/Views.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{6, 84, 468, 618};
constexpr double kCloseX = 448;
constexpr Point kHelpCentre{36, 102};
constexpr Placement kTitleOnCard{70, 119, Anchor::Centre};
constexpr Placement kTimeBox{385, 310, Anchor::Centre};
constexpr Rect kTimeText{352, 288, 96, 42};
constexpr Placement kBoard{25, 340};
constexpr Size kWindow{450, 188};
constexpr Point kShareCentre{155, 646};
constexpr Point kOkCentre{325, 646};

struct Choice {
    std::string_view name;
    Point centre;
};

// By ContestType. The last is a contest that is yet to come.
constexpr std::array<Choice, 3> kContests{
    {{"slamRankButton", {97, 208}}, {"runRankButton", {240, 208}}, {"comingRankButton", {383, 208}}}};

constexpr std::array<Choice, 2> kTabs{{{"weeklyTab", {102, 316}}, {"totalTab", {242, 316}}}};
// One name for each tab; of each, frame 0 is the selected look and frame 1 the other.
constexpr std::array<std::string_view, 2> kTabFrames{"weekRank", "pointRank"}; // selected, then not

// Filled with the nickname, then the points, so each language has to keep this order.
constexpr TrText kBoast{"{} 님이 동물대회에서 {} 점을 기록했습니다!! 마이 미로웬!",
                        "{} has recorded {} points in the animal contest!! My Mirrowen!",
                        "{} 様が動物大会で {} 点を記録しました!! My Mirrowen!"};

} // namespace

PopRank::PopRank(Game& game) : Popup(game)
{
    views().popRank = *this;
}

void PopRank::buildContents()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    const auto close = [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    };
    Button& closeButton = add<PopupFrame>(kPanel, atlas.frame("rankTitleTxt0000")).closeButton();
    closeButton.setX(kCloseX);
    closeButton.onTriggered(*this, close);
    addButton(*this, "okButton", atlas.frame("okBtn0000"), kOkCentre).onTriggered(*this, close);
    addClickButton(*this, "shareButton", atlas.frame("rankShareBtn0000"), kShareCentre).onTriggered(*this, [this] {
        share();
    });
    addClickButton(*this, "helpButton", atlas.frame("qBtnS0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP, std::string("rank"));
    });
    addTabs();
    addContests();

    board_ = place<PlayerBoard>(kBoard, kWindow);
    // Rows for 50 places are added with the contents; setRankData() only fills them.
    board_->addRows<PopRankObj>(MAX_RANK);
}

void PopRank::addContests()
{
    constexpr int kLanguages = 3;
    const Atlas& atlas = Assets::getPopupShop();
    for (int index = 0; index < std::ssize(kContests); ++index) {
        const Choice& choice = kContests[index];
        Button& card =
            addClickButton(*this, std::string(choice.name), atlas.frame("contestThumb", index), choice.centre);
        // A card past the contests that exist gets no title and no selectContest(): it can be
        // tapped but selects nothing.
        if (index >= OutingRules::kContestKinds)
            continue;
        // The titles run by contest, then by language: contest 1 in the third language is frame 3
        // * 1 + 2 = 5.
        card.place<Image>(kTitleOnCard, atlas.frame("contestThumbTitle", kLanguages * index + byLang(0, 1, 2)));
        card.onTriggered(*this, [this, index] { selectContest(static_cast<ContestType>(index)); });
    }
    // Added after the cards, so that it lies on top, and closed to touch, so that the card below
    // still gets the tap. showSelection() gives it its real position.
    checkMark_ = place<Image>({0, 0, Anchor::Centre}, atlas.frame("contestChosen0000"));
    checkMark_->setTouchable(false);
}

void PopRank::addTabs()
{
    const Atlas& atlas = Assets::getPopup1();
    for (const RankType type : {RankType::Weekly, RankType::Total}) {
        // RankType's values index kTabs, kTabFrames and tabs_, so they have to be 0 and 1.
        const auto index = static_cast<std::size_t>(type);
        Button& tab = addClickButton(*this, std::string(kTabs[index].name), atlas.frame(kTabFrames[index], 0),
                                     kTabs[index].centre);
        tab.setScaleWhenDown(1);
        tab.onTriggered(*this, [this, type] { selectTab(type); });
        tabs_[index] = tab;
    }
    place<Image>(kTimeBox, atlas.frame("rankTimeBg0000"));
    timeLeft_ = place<TextField>({kTimeText.x, kTimeText.y}, kTimeText.width, kTimeText.height, "", boldText(15));
    timeLeft_->setName("timeLeft");
}

void PopRank::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    playSound(Sounds::SOUND_POP_OPEN);
    setVisible(true);
    board_->list().init();
    showSelection();
    showTimeLeft();
    // Comes last, because rows that are already held fill the board within this call.
    loadList();
}

void PopRank::hide()
{
    // destroy() calls this for a closed popup too, which may have no board_, and popCustomPop()
    // must answer a pushCustomPop().
    if (!visible())
        return;
    game_.popCustomPop(*this);
    board_->list().destroy();
    setVisible(false);
}

void PopRank::destroy()
{
    hide();
    releaseContents();
}

void PopRank::setRankData(ContestType contest, const RankList& rows, int myRank)
{
    // Rows can arrive while the contents are not built, and there is no board_ to fill then.
    if (built())
        board_->fill(rows, &RankData::score, myRank, BoardMgr::getInstance().myPoint(contest, selectRank_));
}

void PopRank::selectContest(ContestType contest)
{
    // exchange() stores the new contest and returns the old one, so a tap on the chosen card loads
    // nothing.
    if (std::exchange(selectedContent_, contest) == contest)
        return;
    showSelection();
    loadList();
}

void PopRank::selectTab(RankType type)
{
    if (std::exchange(selectRank_, type) != type) {
        showSelection();
        loadList();
    }
    // Stands outside the test, so that a second tap on the weekly tab brings the time up to date.
    showTimeLeft();
}

void PopRank::showSelection()
{
    checkMark_->setPosition(kContests[static_cast<std::size_t>(selectedContent_)].centre);
    // The comparison gives the frame number: with Weekly selected, its tab gets false, frame 0,
    // and the other gets true, frame 1.
    for (std::size_t index = 0; index < tabs_.size(); ++index)
        tabs_[index]->setFrame(
            Assets::getPopup1().frame(kTabFrames[index], static_cast<RankType>(index) != selectRank_));
}

void PopRank::showTimeLeft()
{
    timeLeft_->setVisible(selectRank_ == RankType::Weekly);
    timeLeft_->setText(tr("남은시간", "TIME", "残り時間") + "\n" + BoardMgr::getInstance().getRankLimitTime());
}

void PopRank::loadList()
{
    const BoardMgr& boards = BoardMgr::getInstance();
    if (const RankList* rows = boards.getRankList(selectedContent_, selectRank_))
        setRankData(selectedContent_, *rows, boards.myRank(selectedContent_, selectRank_));
    else
        ConnectMgr::getInstance().getRankData(selectedContent_, selectRank_);
}

void PopRank::share() const
{
    const SaveMgr& save = SaveMgr::getInstance();
    save.shareImage(QorUtil::StageCapture(), kBoast.format(save.getNick(), board_->ownScore()));
}

} // namespace mirrowen
