/*
 * Puts the course's label, the completion picture and the countdown at one height and lets
 * showState decide which of them is seen.
 */
#include "game/ui/park/CourseButton.h"

#include "engine/display/Image.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

namespace {

constexpr Placement kBand{68, 81, Anchor::Centre};
constexpr Placement kCheck{20, 16, Anchor::Centre};
constexpr double kClockX = 29;
constexpr double kColonX = 81;
constexpr double kColonRoom = 3;
constexpr int kSecondsPerMinute = 60;

} // namespace

CourseButton::CourseButton(int course) : Button(Assets::getPopup1().frame("parkSlot", course))
{
    const Atlas& atlas = Assets::getPopup1();
    setScaleWhenDown(1);
    label_ = place<Image>(kBand, atlas.frame("courseTxt", course));
    complete_ = place<Image>(kBand, atlas.frame("parkComplete0000"));
    addCountdown();
    check_ = place<Image>(kCheck, atlas.frame("chkMark0000"));
}

void CourseButton::addCountdown()
{
    countdown_ = place({0, kBand.y});
    countdown_->place<Image>({kClockX, 0, Anchor::Centre}, Assets::getPopup1().frame("parkClock0000"));
    // The minutes end at 78 and the seconds begin at 84, 3 units to either side of the colon's
    // centre at 81.
    minutes_ = countdown_->place<NumObj>({kColonX - kColonRoom, 0, Anchor::Right}, 2, NumObj::PWS);
    countdown_->place<Image>({kColonX, 0, Anchor::Centre}, NumObj::colon(NumObj::PWS));
    seconds_ = countdown_->place<NumObj>({kColonX + kColonRoom, 0, Anchor::Left}, 2, NumObj::PWS);
    minutes_->setName("walkMinutes");
}

void CourseButton::showState(std::int64_t secondsLeft)
{
    // The three tests exclude each other as long as kNoWalk is below zero.
    label_->setVisible(secondsLeft == DataMgr::kNoWalk);
    complete_->setVisible(secondsLeft == 0);
    countdown_->setVisible(secondsLeft > 0);
    // 125 seconds give 2 and 5. There is no field for hours, so 3600 seconds give 60 minutes.
    minutes_->setNum(secondsLeft / kSecondsPerMinute);
    seconds_->setNum(secondsLeft % kSecondsPerMinute);
}

} // namespace mirrowen
