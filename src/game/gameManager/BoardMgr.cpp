/*
 * Derives the current server time from one reported moment plus the device's running-time counter,
 * and holds the lists about other players in memory. A ranking or like list goes from its setter
 * into a member and from there to its popup, if that is open. The contest and like rankings take
 * the player's place from the caller and cap it, while the favourites work it out themselves by
 * sorting again after each change. The clock has to be set before the countdown to the weekly
 * restart means anything.
 */
#include "game/gameManager/BoardMgr.h"

#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Tr.h"
#include "game/views/PopLikeView.h"
#include "game/views/PopRankView.h"
#include "game/views/Views.h"
#include "platform/Device.h"

#include <algorithm>
#include <ctime>

namespace mirrowen {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

constexpr int kResetWeekday = 4; // Thursday
constexpr int kResetHour = 2;

// The popups have room for five digits.
constexpr int kLastRank = 99999;

std::tm localDate(std::time_t moment)
{
    std::tm date{};
    localtime_r(&moment, &date);
    return date;
}

// Starts from today's 02:00, moves on a day if that has passed, then steps to the next Thursday.
// On a Thursday at 03:00 it first lands on Friday and ends at the Thursday after; at exactly 02:00
// on a Thursday it returns now itself.
std::time_t nextWeeklyReset(std::time_t now)
{
    std::tm today = localDate(now);
    today.tm_hour = kResetHour;
    today.tm_min = 0;
    today.tm_sec = 0;
    // Lets mktime decide whether summer time holds at 02:00, which may differ from what
    // localtime_r found for now.
    today.tm_isdst = -1;
    std::time_t reset = std::mktime(&today);
    if (reset < now)
        reset += kDay;
    while (localDate(reset).tm_wday != kResetWeekday)
        reset += kDay;
    return reset;
}

std::string ownCustno()
{
    return SaveMgr::getInstance().getCustno().value_or("");
}

} // namespace

void BoardMgr::setSvrTime(std::int64_t seconds)
{
    serverStart_ = seconds;
    gameStartMillis_ = device().clock.runningMillis();
}

// Only whole seconds count: if 1000 was set when the counter stood at 5000 ms, a counter of 7999
// ms gives 1000 + 2999 / 1000 = 1002.
std::int64_t BoardMgr::getSvrTime() const
{
    return serverStart_ + (device().clock.runningMillis() - gameStartMillis_) / 1000;
}

std::string BoardMgr::getRankLimitTime() const
{
    const std::int64_t now = getSvrTime();
    return getLimitTimeTxt(nextWeeklyReset(now) - now);
}

// Days and hours round down, but minutes round up, so the last seconds do not show as 0: 7199
// seconds give 1 hour, 61 seconds give 2 minutes and 1 second gives 1 minute.
std::string BoardMgr::getLimitTimeTxt(std::int64_t seconds)
{
    if (seconds >= kDay)
        return std::to_string(seconds / kDay) + tr("일 남음", "day left", "日.");
    if (seconds >= kHour)
        return std::to_string(seconds / kHour) + tr("시간 남음", "hour left", "時.");
    return std::to_string((seconds + kMinute - 1) / kMinute) + tr("분 남음", "min left", "分.");
}

BoardMgr::Ranking& BoardMgr::ranking(ContestType contest, RankType type)
{
    return rankings_[static_cast<std::size_t>(contest)][static_cast<std::size_t>(type)];
}

const BoardMgr::Ranking& BoardMgr::ranking(ContestType contest, RankType type) const
{
    return rankings_[static_cast<std::size_t>(contest)][static_cast<std::size_t>(type)];
}

void BoardMgr::setRankList(ContestType contest, RankType type, Ranking fetched)
{
    fetched.myRank = std::min(fetched.myRank, kLastRank);
    // The whole record is replaced, myPoint included. The popup must read from stored, because
    // fetched has been moved from.
    const Ranking& stored = ranking(contest, type) = std::move(fetched);
    if (const auto& popup = views().popRank; popup && popup->isOpen())
        popup->setRankData(contest, stored.rows, stored.myRank);
}

const RankList* BoardMgr::getRankList(ContestType contest, RankType type) const
{
    const RankList& rows = ranking(contest, type).rows;
    return rows.empty() ? nullptr : &rows;
}

// Only the rows go, so getRankList returns null again while myRank and myPoint keep their last
// values.
void BoardMgr::clearRank(ContestType contest, RankType type)
{
    ranking(contest, type).rows.clear();
}

void BoardMgr::initMyTotalPoint(const std::vector<ContestPoint>& rows)
{
    // Both totals are zeroed first, because the rows may lack a contest.
    setMyTotalPoint(ContestType::Slam, 0);
    setMyTotalPoint(ContestType::Run, 0);
    for (const ContestPoint& row : rows)
        setMyTotalPoint(row.contest, row.total);
}

// Reads the nick, thumb and like points that DataMgr::setUserInfo stores, so that has to run
// first.
void BoardMgr::initFavList(RankList rows)
{
    const auto& data = DataMgr::getInstance();
    favourites_.rows = std::move(rows);
    favourites_.rows.push_back({
        .custno = ownCustno(),
        .nick = SaveMgr::getInstance().getNick(),
        .thumb = data.userThumb,
        .likepoint = data.userLikePoint(),
    });
    updateFavRank();
}

bool BoardMgr::isFavList(std::string_view custno) const
{
    return std::ranges::find(favourites_.rows, custno, &RankData::custno) != favourites_.rows.end();
}

// Does not look for an existing row, so a custno that is already listed would appear twice;
// isFavList tells beforehand.
void BoardMgr::addFavList(std::string custno, std::string nick, std::string thumb, int likepoint, std::int64_t townExp)
{
    favourites_.rows.push_back({
        .idx = static_cast<int>(favourites_.rows.size()) + 1,
        .custno = std::move(custno),
        .nick = std::move(nick),
        .thumb = std::move(thumb),
        .town_exp = townExp,
        .likepoint = likepoint,
    });
    updateFavRank();
}

void BoardMgr::removeFavList(std::string_view custno)
{
    // A ranking lets players visit their own town, where the like button offers to remove them.
    if (custno == ownCustno())
        return;
    std::erase_if(favourites_.rows, [custno](const RankData& row) { return row.custno == custno; });
    updateFavRank();
}

void BoardMgr::updateFavRank()
{
    RankList& rows = favourites_.rows;
    // Equal like points keep their order. With 5 and 3 from the server and an own row of 3
    // appended by initFavList, the player's place is 3.
    std::ranges::stable_sort(rows, std::greater(), &RankData::likepoint);
    const auto own = std::ranges::find(rows, ownCustno(), &RankData::custno);
    favourites_.myRank = own == rows.end() ? 1 : static_cast<int>(own - rows.begin()) + 1;
}

void BoardMgr::setLikeList(LikeCate category, RankList rows, int myRank)
{
    // The favourites come with the game info, and are only shown again here.
    if (category == LikeCate::Rank)
        likeRanking_ = {std::move(rows), std::min(myRank, kLastRank)};
    const Ranking& shown = category == LikeCate::Rank ? likeRanking_ : favourites_;
    if (const auto& popup = views().popLike; popup && popup->isOpen())
        popup->setLikeData(category, shown.rows, shown.myRank);
}

// The favourites are never null, even when they have no rows.
const RankList* BoardMgr::getLikeList(LikeCate category) const
{
    if (category == LikeCate::Fav)
        return &favourites_.rows;
    return likeRanking_.rows.empty() ? nullptr : &likeRanking_.rows;
}

void BoardMgr::setNoticeData(std::vector<NoticeData> notices)
{
    notices_ = std::move(notices);
}

// With remove set, the notices returned are also dropped from the store, so a second call does not
// find them.
std::vector<NoticeData> BoardMgr::getNoticeData(std::string_view type, bool remove)
{
    const auto ofType = [type](const NoticeData& notice) { return notice.type == type; };
    std::vector<NoticeData> found;
    std::ranges::copy_if(notices_, std::back_inserter(found), ofType);
    if (remove)
        std::erase_if(notices_, ofType);
    return found;
}

// The clock and the notices are left as they are.
void BoardMgr::forgetAccount()
{
    rankings_ = {};
    favourites_ = {};
    likeRanking_ = {};
}

} // namespace mirrowen
