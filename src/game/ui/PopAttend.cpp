/*
 * Shows one day's attendance reward on a board of seven day slots. init stores the day, the rubies
 * and the event flag, then discards the old contents and builds new ones, since the slots, check
 * mark and text are made from those values and not updated later. Closing releases the contents
 * and then drops the "attend" texture atlas they were drawn from.
 */
#include "game/ui/PopAttend.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/TextStyles.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr int kDays = 7;
constexpr int kDaysInUpperRow = 4;

constexpr double kVeilOpacity = 0.7;
constexpr Point kBoardCentre{240, 390};
constexpr Point kTitleCentre{240, 196};
constexpr Point kRubyLineCentre{240, 256};
constexpr Point kBonusLineCentre{240, 648};
constexpr Point kCloseCentre{428, 204};
constexpr double kSlotPitch = 85;
constexpr double kUpperRowY = 334;
constexpr double kLowerRowY = 450;
constexpr double kCheckDrop = 12;
constexpr Rect kRewardText{70, 524, 340, 88};

constexpr TrText kAlreadyPaid{"오늘은 이미 출석 루비를 받았어요~", "You've already got today's attendance ruby",
                              "今日はすでに出席ルビーを受けました〜"};
constexpr TrText kEventReward{
    "출석체크 이벤트중!\n<font color='#ff1100'>{}루비</font>를 드려요~",
    "Check in Event!\n You can get <font color='#ff1100'>{} ruby</font>, if you check in everyday.",
    "出席チェックイベントの!\n<font color='#ff1100'>{}ルビー</font>をもらえます。"};
constexpr TrText kDailyReward{
    "매일매일 출석 체크!\n<font color='#ff1100'>{}루비</font>를 드려요~",
    "Daily Check in!\n You can get <font color='#ff1100'>{} ruby</font>, if you check in everyday.",
    "出席チェック!\n毎日出席すると<font color='#ff1100'>{} ルビー</font>をもらえます。"};

// Centres each row on the board by counting columns from the row's middle. Day 0 is column 0 of 4,
// so x is 240 - 1.5 * 85 = 112.5. Day 4 is column 0 of 3, so x is 240 - 85 = 155.
Point slotCentre(int day)
{
    const bool upper = day < kDaysInUpperRow;
    const int inRow = upper ? kDaysInUpperRow : kDays - kDaysInUpperRow;
    const int column = upper ? day : day - kDaysInUpperRow;
    return {kBoardCentre.x + (column - (inRow - 1) / 2.0) * kSlotPitch, upper ? kUpperRowY : kLowerRowY};
}

void addPicture(Node& board, const Frame& frame, Point centre)
{
    board.place<Image>({centre.x, centre.y, Anchor::Centre}, frame);
}

} // namespace

PopAttend::PopAttend(Game& game) : Popup(game)
{
    views().popAttend = *this;
}

void PopAttend::init(int attendCount, std::int64_t ruby, bool event)
{
    // The count starts at 1 and wraps after seven days: 1 gives slot 0, 7 gives slot 6 and 8 gives
    // slot 0 again. A count below 1 is taken as 1, which keeps the index from going negative.
    rewardDay_ = (std::max(attendCount, 1) - 1) % kDays;
    cashValue_ = ruby;
    evtFlag_ = event;
    releaseContents();
    ensureBuilt();
    playSound(Sounds::SOUND_FEVER);
    setVisible(true);
}

void PopAttend::hide()
{
    // The pictures go before the atlas whose frames they use.
    releaseContents();
    Assets::removeTextureAtlas("attend");
}

void PopAttend::buildContents()
{
    const Atlas& atlas = Assets::getAttend();
    addVeil(*this, kVeilOpacity);
    addPicture(*this, atlas.frame("attendBg0000"), kBoardCentre);
    addPicture(*this, langFrame(atlas, "attendTitleTxt"), kTitleCentre);
    addPicture(*this, langFrame(atlas, "attendRubyTxt"), kRubyLineCentre);
    addPicture(*this, langFrame(atlas, "attendBonusTxt"), kBonusLineCentre);
    addDays();
    addClickButton(*this, "closeButton", atlas.frame("xBtn0000"), kCloseCentre).onTriggered(*this, [this] { hide(); });
    place<TextField>({kRewardText.x, kRewardText.y}, kRewardText.width, kRewardText.height, rewardText(),
                     withMarkup(boldText(20)))
        .setName("attendReward");
}

void PopAttend::addDays()
{
    const Atlas& atlas = Assets::getAttend();
    for (int day = 0; day < kDays; ++day) {
        // The comparison picks the frame number: 1 for the days up to and including today, 0 for
        // those still to come.
        addPicture(*this, atlas.frame("slotBg", day <= rewardDay_), slotCentre(day));
        addPicture(*this, atlas.frame(byLang("slotK", "slotE", "slotJ"), day), slotCentre(day));
    }
    const Point today = slotCentre(rewardDay_);
    // Added after the slots, so that it lies over today's.
    addPicture(*this, atlas.frame("chkMark0000"), {today.x, today.y + kCheckDrop});
}

std::string PopAttend::rewardText() const
{
    // Tested before the event flag, so a player who was already paid reads the same sentence
    // during an event.
    if (cashValue_ == 0)
        return kAlreadyPaid.str();
    return (evtFlag_ ? kEventReward : kDailyReward).format(cashValue_);
}

} // namespace mirrowen
