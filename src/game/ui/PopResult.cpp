/*
 * Takes a finished contest's Result, gives the new total to BoardMgr and plays the outcome as a
 * timed reveal. init() has to fill result_ and score_ before ensureBuilt(), because
 * buildContents() lays out the whole sheet from them. The rest runs on timers counted from the
 * opening: the points, the rewards, the rubies and then endReveal(), which opens the buttons or
 * hands over to the tutorial. OK ends in hide(), which leaves the closing to the contest screen.
 */
#include "game/ui/PopResult.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/contest/PlaceLabel.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/objects/Panel.h"
#include "game/objects/TextStyles.h"
#include "game/screens/InContest.h"
#include "game/util/LoadImage.h"
#include "game/util/QorUtil.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{0, 58, 480, 696};
constexpr Placement kTitlePlace{240, 66, Anchor::Centre};
constexpr Placement kSheetPlace{20, 296};
constexpr Point kShareCentre{332, 690};

constexpr double kColumnPitch = 151;
constexpr double kColumnY = 200;
constexpr double kPlaceLabelY = -58;
constexpr double kColumnPhotoY = 6;
constexpr Rect kColumnNick{-60, 50, 120, 26};

constexpr Placement kTotalPlace{240, 354, Anchor::Centre};
constexpr Placement kPlusPlace{388, 356, Anchor::Centre};
constexpr Placement kPointsPlace{400, 356, Anchor::Left};
constexpr double kRewardY = 416;
constexpr double kRewardIconRoom = 22;
constexpr double kRewardIconSwell = 1.3;

constexpr Placement kRankingPlace{27, 488};
constexpr Point kClimbEnd{444, 468};
constexpr double kClimbMarkX = 412; // before a climb of one digit
constexpr double kClimbMarkStep = 10;
constexpr std::array<double, 3> kRowY{511, 560, 609};
constexpr double kRowPlaceX = 66;
constexpr double kRowPhotoX = 128;
constexpr Rect kRowNick{158, -14, 168, 28};
constexpr double kRowPointsEnd = 442;
constexpr double kNickSize = 19;

// Seconds from the opening.
constexpr double kPointsAt = 0.4;
constexpr double kRewardsAt = 1.4;
constexpr double kRubiesAt = 2.4;
constexpr double kButtonsAt = 3; // long after the popup has grown in: the last taps on JUMP or SLAM land on Share

constexpr double kLongCount = 1;
constexpr double kShortCount = 0.3;
constexpr double kIconTime = 0.3;

// Filled with the nickname, then the total, so each language has to keep this order.
constexpr TrText kShareText{"{} 님이 동물대회에서 {} 점을 기록했습니다!! 마이 미로웬!",
                            "{} has recorded {} points in the animal contest!! My Mirrowen!",
                            "{} 様が動物大会で {} 点を記録しました!! My Mirrowen!"};

// How one reward is shown: x is the icon's centre, at is the second when it appears, and countTime
// is how long its number runs.
struct RewardLook {
    std::string_view name;
    std::string_view icon;
    double x;
    int digits;
    double at;
    double countTime;
};

constexpr RewardLook kGold{"resultGold", "rubygold0000", 56, 6, kRewardsAt, kLongCount};
constexpr RewardLook kExp{"resultExp", "rubygold0002", 244, 3, kRewardsAt, kShortCount};
constexpr RewardLook kRubies{"resultRuby", "rubygold0001", 382, 1, kRubiesAt, kShortCount};

using Neighbour = ContestStanding::Neighbour;

const Frame& picture(std::string_view name)
{
    return Assets::getPopupContest().frame(name);
}

// Returns the number so that the caller can go on to set it or start its count.
NumObj& addNumber(Node& parent, std::string_view name, const Placement& where, int digits, NumObj::Style style,
                  NumObj::Align align)
{
    auto& number = parent.place<NumObj>(where, digits, style, align);
    number.setName(std::string(name));
    return number;
}

void addReward(Node& sheet, const RewardLook& look, std::int64_t amount)
{
    // A reward of nothing leaves no icon either.
    if (amount <= 0)
        return;
    auto& icon = sheet.place<Image>({look.x, kRewardY, Anchor::Centre}, picture(look.icon));
    auto& number = addNumber(sheet, look.name, {look.x + kRewardIconRoom, kRewardY, Anchor::Left}, look.digits,
                             NumObj::RWM, NumObj::LEFT);
    icon.setAlpha(0);
    icon.setScale(kRewardIconSwell);
    icon.tween(kIconTime).delay(look.at).scale(1).alpha(1).ease(Ease::CircOut);
    // Hidden until the count begins, which is also when the icon starts to fade in; otherwise the
    // number would stand there before its icon.
    number.setVisible(false);
    number.after(look.at, [&number, amount, time = look.countTime] {
        number.setVisible(true);
        number.countTo(amount, time).ease(Ease::CircOut);
    });
}

// Above the player, the player, and below. A leader's list begins with the player, whose row above then stays
// empty. A row that nobody fills keeps its place number, the placeholder, no name and 0 points.
std::array<Neighbour, 3> neighbourRows(const ContestStanding& standing, const ContestOwner& player)
{
    const auto& list = standing.updown;
    const auto isPlayer = [](const Neighbour& row) { return row.custno == SaveMgr::getInstance().getCustno(); };
    // With P for the player, a list of A, P, B fills the three rows in turn; P, B, C gives an
    // empty row, P and B; and A, P leaves the bottom row empty.
    std::array<Neighbour, 3> rows;
    if (!list.empty() && !isPlayer(list[0]))
        rows[0] = list[0];
    // The player's own row is made from the contest's data and the new total, not from the list's
    // entry.
    if (list.size() >= 2)
        rows[1] = {.nick = player.nick, .user_thumb = player.thumb, .score = standing.afterpoint};
    // list[1] is the player's own entry unless the player leads; then it is already the one below.
    if (list.size() >= 3)
        rows[2] = isPlayer(list[1]) ? list[2] : list[1];
    return rows;
}

void addRankRow(Node& sheet, std::size_t index, int place, const Neighbour& neighbour)
{
    Node& row = sheet.place({0, kRowY[index]});
    row.setName(fmt::format("resultRow{}", index));
    auto& number = addNumber(row, "place", {kRowPlaceX, 0, Anchor::Centre}, 5, NumObj::RRM, NumObj::CENTER);
    number.setNum(place);
    // A place of 999 stays at full size, 1,000 shrinks to 0.8 and 12,345 to 0.6, so that five
    // digits take about the room of three.
    number.setScale(place < 1000 ? 1 : place < 10'000 ? 0.8 : 0.6);
    addNumber(row, "points", {kRowPointsEnd, 0, Anchor::Right}, 7, NumObj::RWM, NumObj::RIGNT).setNum(neighbour.score);
    row.place<LoadImage>({kRowPhotoX, 0, Anchor::Centre}, picture("tempThumbImgSS0000"))
        .showPhoto(neighbour.user_thumb);
    row.place<Image>({kRowPhotoX, 0, Anchor::Centre}, picture("resultRowFrame0000"));
    row.place<TextField>({kRowNick.x, kRowNick.y}, kRowNick.width, kRowNick.height, neighbour.nick,
                         onOneLine(boldText(kNickSize, kInk, Anchor::Left)))
        .setName("nick");
}

void addClimb(Node& sheet, int climb)
{
    // climb is above 0 here, so the string holds digits alone. A climb of 125 has two extra
    // digits, and the mark moves left from 412 to 392 to make room for them.
    const auto extraDigits = static_cast<double>(std::to_string(climb).size() - 1);
    sheet.place<Image>({kClimbMarkX - kClimbMarkStep * extraDigits, kClimbEnd.y, Anchor::Right}, picture("upMark0000"));
    addNumber(sheet, "resultClimb", {kClimbEnd.x, kClimbEnd.y, Anchor::Right}, 4, NumObj::RRS, NumObj::RIGNT)
        .setNum(climb);
}

// The tutorial's match is not ranked: its three rows stay empty at place 0.
void addRanking(Node& sheet, const std::optional<ContestStanding>& standing, const ContestOwner& player)
{
    sheet.place<Image>(kRankingPlace, picture("resultRowCards0000"));
    const auto rows = standing ? neighbourRows(*standing, player) : std::array<Neighbour, 3>{};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // An afterrank of 12 numbers the rows 11, 12 and 13.
        const int place = standing ? standing->afterrank + static_cast<int>(index) - 1 : 0;
        addRankRow(sheet, index, place, rows[index]);
    }
    // A lower number is a better place: going from 20 to 15 shows a climb of 5. A place kept or
    // lost shows no mark.
    if (standing && standing->nowrank > standing->afterrank)
        addClimb(sheet, standing->nowrank - standing->afterrank);
}

} // namespace

PopResult::PopResult(Game& game, InContest& screen) : Layer(game), screen_(screen)
{
    setName("PopResult");
    // With pivot and position on the same point, the children keep stage coordinates while the
    // popup scales about the middle of the stage.
    setPivot(kStageCentre.x, kStageCentre.y);
    setPosition(kStageCentre);
}

void PopResult::init(Result result)
{
    result_ = std::move(result);
    // The tutorial has no standing, so its total is the score this contest reported.
    score_ = result_.standing ? result_.standing->afterpoint : result_.earned.score;
    auto& board = BoardMgr::getInstance();
    board.setMyTotalPoint(result_.kind, score_);
    // Places run from 1, so below kSides means first or second of three. The rankings stored for
    // both tabs are then cleared, as they were fetched before this result.
    if (result_.places[kOwnSide] < kSides) {
        board.clearRank(result_.kind, RankType::Weekly);
        board.clearRank(result_.kind, RankType::Total);
    }

    ensureBuilt();
    after(kButtonsAt, [this] { endReveal(); });
    popIn(*this);
    setVisible(true);
}

void PopResult::buildContents()
{
    addVeil(*this, kVeilOpacity);
    sheet_ = add();
    sheet_->setTouchable(false);
    sheet_->place<Panel>({kPanel.x, kPanel.y}, Panel::Look::Popup, kPanel.width, kPanel.height);
    const Atlas& atlas = Assets::getPopupContest();
    // There are three titles for each contest, one a language: kind 1 in the second language is
    // frame 1 * 3 + 1 = 4.
    const int title = static_cast<int>(result_.kind) * 3 + byLang(0, 1, 2);
    sheet_->place<Image>(kTitlePlace, atlas.frame("contestTitle", title));
    sheet_->place<Image>(kSheetPlace, picture("resultPopup0000"));
    sheet_->place<Image>(kSheetPlace, langFrame(atlas, "resultSTxt"));
    addPoints();
    addRewards();
    for (int side = 0; side < kSides; ++side)
        addColumn(side);
    addRanking(*sheet_, result_.standing, result_.owners[kOwnSide]);

    buttons_ = add();
    // Closed until endReveal(); in the tutorial they stay closed.
    buttons_->setTouchable(false);
    addClickButton(*buttons_, "resultOk", langFrame(atlas, "confirmBtn"), spots::kContestResultOk.centre())
        .onTriggered(*this, [this] { hide(); });
    addClickButton(*buttons_, "resultShare", langFrame(atlas, "facebookShareBtn"), kShareCentre)
        .onTriggered(*this, [this] { share(); });
}

void PopResult::addColumn(int side)
{
    const Atlas& atlas = Assets::getPopupContest();
    const int place = result_.places[side];
    const ContestOwner& owner = result_.owners[side];
    // Columns stand by place, not by side: place 1 is 151 left of the centre, place 2 on it and
    // place 3 151 to the right.
    Node& column = sheet_->place({kStageCentre.x + kColumnPitch * (place - 2), kColumnY});
    column.setName(fmt::format("resultColumn{}", side));
    column.place<LoadImage>({0, kColumnPhotoY, Anchor::Centre}, picture("tempThumbImgS0000")).showPhoto(owner.thumb);
    // The card lies over the photo, which shows through its window.
    column.place<Image>({0, 0, Anchor::Centre}, atlas.frame("resultPopupBgS", side == kOwnSide ? 1 : 0));
    column.place<Image>({0, kPlaceLabelY, Anchor::Centre}, placeLabel(atlas, place));
    column.place<TextField>({kColumnNick.x, kColumnNick.y}, kColumnNick.width, kColumnNick.height, owner.nick,
                            onOneLine(boldText(kNickSize)));
}

void PopResult::addPoints()
{
    addNumber(*sheet_, "resultTotal", kTotalPlace, 7, NumObj::RWB, NumObj::CENTER)
        .countTo(score_, kLongCount)
        .delay(kPointsAt)
        .ease(Ease::CircOut);
    // Without points there is no plus mark, and the quest is not checked either.
    if (result_.earned.point <= 0)
        return;
    sheet_->place<Image>(kPlusPlace, picture("plusMark0000"));
    addNumber(*sheet_, "resultPoints", kPointsPlace, 2, NumObj::RYB, NumObj::LEFT)
        .countTo(result_.earned.point, kLongCount)
        .delay(kPointsAt)
        .ease(Ease::CircOut);
    after(kPointsAt, [this] { checkQuest(); });
}

void PopResult::addRewards()
{
    addReward(*sheet_, kGold, result_.earned.gold);
    addReward(*sheet_, kExp, result_.earned.exp);
    addReward(*sheet_, kRubies, result_.earned.ruby);
}

void PopResult::checkQuest() const
{
    // These quests belong to QUEST_CATE_NORMAL, the category that PopQuestObj treats as town
    // quests.
    const int quest = result_.kind == ContestType::Slam ? QuestMgr::QUEST_CONTEST_SLAM : QuestMgr::QUEST_CONTEST_RUN;
    QuestMgr::getInstance().announceIfCleared(QuestMgr::QUEST_CATE_NORMAL, quest);
}

// The tutorial lays a button of its own over OK.
void PopResult::endReveal()
{
    if (DataMgr::getInstance().tutoFlag)
        game_.showTutorial("tuto_contest_5");
    else
        buttons_->setTouchable(true);
}

void PopResult::hide()
{
    // Closing the buttons first keeps a second tap on OK from ending the contest twice.
    buttons_->setTouchable(false);
    screen_.endContest();
}

void PopResult::share() const
{
    const SaveMgr& saves = SaveMgr::getInstance();
    saves.shareImage(QorUtil::StageCapture(), kShareText.format(saves.getNick(), score_));
}

} // namespace mirrowen
