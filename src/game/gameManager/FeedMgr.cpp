/*
 * Turns bought batches into feed, in whole seconds of server time. Each mill keeps an amount still
 * to be made, an amount ready to collect and an end time, and Mill::finish() carries feed from the
 * first to the second. start() accounts for the time away and then sets off the one-second tick,
 * which stop() ends. Both ways lead through refresh(), which empties a mill whose time is up,
 * updates the building and the popup, and recounts the grade that prices are read from.
 */
#include "game/gameManager/FeedMgr.h"

#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/util/ClockText.h"
#include "game/util/TextParse.h"
#include "game/views/PopMsgView.h"
#include "game/views/PopTownInfoView.h"
#include "game/views/SoundMgrView.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"
#include "platform/Device.h"

#include <algorithm>
#include <utility>

namespace mirrowen {
namespace {

constexpr double kTickSeconds = 1;

constexpr TrText kPerMinute{"분당 사료 생산량: {}개", "Feed production per minute: {}", "盆唐飼料の生産量: {}個"};
constexpr TrText kProgress{
    "현재 생산량: <font color = '#00FF00' > {}</font>개, 남은 생산 시간 <font color='#00CCFF'>{}</font>",
    "Current production: <font color = '#00FF00' > {}</font>, remaining production time <font "
    "color='#00CCFF'>{}</font>",
    "現在生産量: <font color = '#00FF00' > {}</font>個, 残った生産時間 <font color='#00CCFF'>{}</font>"};

std::int64_t now()
{
    return BoardMgr::getInstance().getSvrTime();
}

// Rounds up, for an amount of 0 or more and at least one part: 7 in parts of 3 gives (7 + 2) / 3 =
// 3, 6 gives 2, and 0 stays 0.
std::int64_t divideUp(std::int64_t amount, std::int64_t parts)
{
    return (amount + parts - 1) / parts;
}

std::int64_t batchAmount(int millLv)
{
    return TownRules::withBonus(MillRules::FEED_CHARGE_AMOUNT[millLv], TownMgr::getInstance().plusF());
}

void animate(const TownData& plot, bool playing)
{
    if (plot.townObj)
        plot.townObj->playAni(playing);
}

} // namespace

// Held at 0 once the end has passed, so a mill that never ran and one that has run out look alike
// to refresh().
std::int64_t FeedMgr::Mill::secondsLeft() const
{
    return std::max<std::int64_t>(end - now(), 0);
}

// Keeps the sum of both amounts and moves the start to now, so the next catchUp() counts only the
// seconds since this call. Callers pass no more than is still to be made.
void FeedMgr::Mill::finish(std::int64_t amount)
{
    made += amount;
    making -= amount;
    start = now();
}

void FeedMgr::init()
{
    timer_.releaseOwned();
    reset();
}

void FeedMgr::start()
{
    for (const auto& plot : TownMgr::getInstance().getFeedData()) {
        catchUp(*plot);
        refresh(*plot, true);
    }
    // Dropping the earlier timer first keeps a repeated start() from running two ticks at once.
    timer_.releaseOwned();
    device().scheduler.every(timer_, kTickSeconds, [this] { tick(); });
}

void FeedMgr::stop()
{
    timer_.releaseOwned();
    for (const auto& plot : TownMgr::getInstance().getFeedData())
        animate(*plot, false);
}

// Makes the share of the feed that belongs to the time away. With 100 to make, 30 seconds gone and
// 70 left, 100 * 30 / 100 = 30 are made and 70 remain.
void FeedMgr::catchUp(const TownData& plot)
{
    auto& mill = mills_[plot.type_idx];
    // A mill that ran out while away is left to refresh(), which hands over all the rest. Going on
    // only with seconds left also keeps the divisor below above zero.
    if (mill.making == 0 || mill.secondsLeft() == 0)
        return;
    // A server clock that has been set back leaves the start in the future; nothing was made then.
    const auto away = static_cast<double>(std::max<std::int64_t>(now() - mill.start, 0));
    const auto whole = away + static_cast<double>(mill.secondsLeft());
    // The cast drops the fraction, which is not lost: it stays in the amount still to be made.
    mill.finish(static_cast<std::int64_t>(static_cast<double>(mill.making) * away / whole));
    if (mill.making > 0)
        animate(plot, true);
}

void FeedMgr::tick()
{
    for (const auto& plot : TownMgr::getInstance().getFeedData()) {
        auto& mill = mills_[plot->type_idx];
        // The last feed is made a moment before the end, so a mill is watched until its grade has fallen as well.
        if (mill.making == 0 && mill.grade.value_or(0) == 0)
            continue;
        if (const auto left = mill.secondsLeft(); left > 0) {
            // The share is worked out anew each second, so late ticks even out. 10 to make in 4
            // seconds come out as 3, 3, 2 and 2.
            mill.finish(divideUp(mill.making, left));
            if (mill.making == 0)
                animate(*plot, false);
        }
        refresh(*plot, false);
    }
}

void FeedMgr::refresh(const TownData& plot, bool forcePrice)
{
    auto& mill = mills_[plot.type_idx];
    // When time is up, the whole remainder becomes ready in one go, however long ago the end was.
    // The exchange leaves 0 behind, so a further refresh adds nothing.
    if (mill.secondsLeft() == 0) {
        mill.made += std::exchange(mill.making, 0);
        animate(plot, false);
    }
    if (plot.townObj)
        plot.townObj->update(mill.made > 0);
    if (auto* popup = views().popTownInfo.get())
        popup->updateFeedTime();
    setChargeGrade(plot.type_idx, forcePrice);
}

// Counts a batch time that has begun as a full one: at 600 seconds a batch, 601 seconds left are 2
// and 600 are 1. The cap matters because the result also picks the column of the price table.
int FeedMgr::countGrade(const TownData& plot) const
{
    const auto batches = divideUp(mills_[plot.type_idx].secondsLeft(), FEED_CHARGE_TIME[plot.lv()]);
    return static_cast<int>(std::min<std::int64_t>(batches, FEED_CHARGE_MAX_GRADE));
}

// The grade as last counted, so that the price charged is the price shown.
int FeedMgr::gradeOf(const TownData& plot) const
{
    return mills_[plot.type_idx].grade.value_or(countGrade(plot));
}

void FeedMgr::setChargeGrade(int millNumber, bool force)
{
    const auto plot = TownMgr::getInstance().getMill(millNumber);
    if (!plot)
        return;
    const int grade = countGrade(*plot);
    // The stored grade is empty before the first count and an empty one differs from any number,
    // so the first count always registers as a change.
    const bool changed = std::exchange(mills_[millNumber].grade, grade) != grade;
    if (auto* popup = views().popTownInfo.get(); popup && (changed || force))
        popup->updateFeedPrice();
}

bool FeedMgr::makeFeed(int millNumber)
{
    const auto plot = TownMgr::getInstance().getMill(millNumber);
    if (!plot || gradeOf(*plot) >= FEED_CHARGE_MAX_GRADE)
        return false;
    auto& player = DataMgr::getInstance();
    // Read before the queue grows: refresh() below recounts the grade, and the price would then be
    // that of the next batch.
    const auto price = getFeedMakePrice(millNumber);
    if (player.userGold() < price) {
        if (auto* messageBox = views().popMsg.get())
            messageBox->init("not_enough_gold_charge");
        return false;
    }

    auto& mill = mills_[millNumber];
    // An idle mill still has its old start, and catchUp() would take the idle time for working
    // time. A running mill keeps its start.
    if (mill.making == 0)
        mill.start = now();
    // A running queue is extended, an idle one begins now. With 100 seconds left and a batch time
    // of 600, the new end is 700 seconds away.
    mill.end = std::max(mill.end, now()) + FEED_CHARGE_TIME[plot->lv()];
    mill.making += batchAmount(plot->lv());
    // Has to follow the new end. With no seconds left, refresh() would hand out the fresh batch at
    // once.
    refresh(*plot, true);
    animate(*plot, true);

    // Taken without a save of its own, so the single save below comes after both the queue and the
    // gold have changed.
    player.incUserGold(-price, true);
    if (auto* sound = views().soundMgr.get())
        sound->playSound("SOUND_MAKE_FEED");
    SaveMgr::getInstance().saveUserdataLocal();
    return true;
}

std::int64_t FeedMgr::getMakedFeed(int millNumber)
{
    const auto plot = TownMgr::getInstance().getMill(millNumber);
    if (!plot)
        return 0;
    auto& mill = mills_[millNumber];
    const auto amount = std::exchange(mill.made, 0);
    DataMgr::getInstance().incUserFeed(amount);
    mill.start = now();
    // If the end has passed since the last tick, this moves the remainder into the emptied store,
    // where it waits for the next collection.
    refresh(*plot, false);
    SaveMgr::getInstance().saveUserdataLocal();
    return amount;
}

std::int64_t FeedMgr::getFeedMakePrice(int millNumber) const
{
    const auto plot = TownMgr::getInstance().getMill(millNumber);
    // The grade counts the batch times already queued, so an idle mill pays the first entry of its
    // level's row.
    return plot ? FEED_CHARGE_PRICE[plot->lv()][gradeOf(*plot)] : 0;
}

double FeedMgr::getFeedBarScale(int millNumber) const
{
    const auto plot = TownMgr::getInstance().getMill(millNumber);
    if (!plot)
        return 0;
    const auto fullQueue = static_cast<double>(FEED_CHARGE_MAX_GRADE * FEED_CHARGE_TIME[plot->lv()]);
    // The share of a full queue: with 3 batches of 600 seconds allowed, 900 seconds left give 0.5.
    // The cap covers an end that lies further off, as one restored from a save can.
    return std::min(static_cast<double>(mills_[millNumber].secondsLeft()) / fullQueue, 1.0);
}

FeedMgr::InfoLines FeedMgr::getFeedTownStr(int millNumber) const
{
    const auto plot = TownMgr::getInstance().getMill(millNumber);
    if (!plot)
        return {};
    const auto& mill = mills_[millNumber];
    return {fmt::format("<font color='#FFE20E'>{}</font>", getFeedPerMin(plot->lv())),
            kProgress.format(mill.made, clockText(mill.secondsLeft()))};
}

std::string FeedMgr::getFeedPerMin(int millLv)
{
    millLv = std::clamp(millLv, 1, TownRules::FEED_UPG_MAX);
    const double perSecond = static_cast<double>(batchAmount(millLv)) / static_cast<double>(FEED_CHARGE_TIME[millLv]);
    // The cast rounds down, so 55 feed in 600 seconds, or 5.5 a minute, is shown as 5.
    return kPerMinute.format(static_cast<std::int64_t>(perSecond * 60));
}

FeedSave FeedMgr::getSaveObj() const
{
    const auto joined = [this](std::int64_t Mill::*value) {
        return fmt::format("{},{}", mills_[0].*value, mills_[1].*value);
    };
    // The braces fill FeedSave by position, so this order must match its fields and setSaveObj().
    // Amounts of 5 and 0 are stored as "5,0"; the grade is not saved, as it can be recounted.
    return {joined(&Mill::start), joined(&Mill::end), joined(&Mill::making), joined(&Mill::made)};
}

void FeedMgr::setSaveObj(const std::optional<FeedSave>& save)
{
    if (!save)
        return;
    const auto restore = [this](std::int64_t Mill::*value, std::string_view joined) {
        const auto pieces = splitText(joined, ',');
        // Missing pieces leave a mill's present value alone, surplus ones are ignored and negative
        // numbers become 0.
        for (std::size_t i = 0; i < std::min(pieces.size(), mills_.size()); ++i)
            mills_[i].*value = std::max<std::int64_t>(parseInt64(pieces[i]), 0);
    };
    restore(&Mill::start, save->fs);
    restore(&Mill::end, save->fe);
    restore(&Mill::making, save->mi);
    restore(&Mill::made, save->md);
}

} // namespace mirrowen
