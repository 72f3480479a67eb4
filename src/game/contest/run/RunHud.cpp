/*
 * Places the board's pictures and readouts once, after which the three show methods only change
 * what score_, place_ and time_ display.
 */
#include "game/contest/run/RunHud.h"

#include "engine/display/Image.h"
#include "game/contest/PlaceLabel.h"
#include "game/main/Assets.h"
#include "game/objects/ClockObj.h"

namespace mirrowen {

namespace {

constexpr int kScoreDigits = 6;
constexpr double kCountSeconds = 0.3;

} // namespace

RunHud::RunHud()
{
    setTouchable(false);
    const Atlas& atlas = Assets::getContestRun();
    add<Image>(atlas.frame("raceBoard0000"));
    place<Image>({18, 6}, langFrame(atlas, "scoreTxt"));
    place<Image>({462, 6, Anchor::TopRight}, langFrame(atlas, "timeTxt"));

    score_ = place<NumObj>({22, 54, Anchor::Left}, kScoreDigits, NumObj::CRW, NumObj::LEFT);
    score_->setName("raceScore");
    score_->init();
    // Reads first place until showPlace() is called, although a runner's rank is 0 before the
    // first ranking.
    place_ = place<Image>({240, 47, Anchor::Centre}, placeLabel(atlas, 1));
    place_->setName("racePlace");
    time_ = place<ClockObj>({390, 54, Anchor::Centre}, NumObj::CRY);
    time_->setName("raceTime");
    showTime(0);
}

void RunHud::showScore(int score)
{
    score_->countTo(score, kCountSeconds).ease(Ease::CircOut);
}

void RunHud::showPlace(int place)
{
    place_->setFrame(placeLabel(Assets::getContestRun(), place));
}

void RunHud::showTime(std::int64_t millis)
{
    // Minutes, seconds and hundredths, each cut off rather than rounded: 83456 gives 1, 23 and 45.
    time_->setFields(millis / 60000, millis / 1000 % 60, millis / 10 % 100);
}

} // namespace mirrowen
