// The answers that tell the game how things stand: the server's settings and the whole of an account.
#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/gameManager/tables/QuestCatalogue.h"
#include "server/Config.h"
#include "server/Neighbours.h"
#include "server/Paths.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

template <class Records, class ToRow>
Json rowsOf(const Records& records, ToRow toRow)
{
    // Starts as an array, because a default Json is null and no records would then be sent as null
    // instead of [].
    Json rows = Json::array();
    for (const auto& record : records)
        rows.push_back(toRow(record));
    return rows;
}

Json promotionRow(const Promotion& promotion)
{
    return {{"code", promotion.code},          {"url", promotion.url},
            {"img", promotion.picture},        {"title", promotion.titleKorean},
            {"title_e", promotion.titleOther}, {"score", promotion.weight}};
}

Json exitIconRow(const ExitIcon& icon)
{
    return {{"thumbnail", icon.thumbnail}, {"code", icon.code}, {"url", icon.url}};
}

Json collectionRow(const CollectionEntry& entry)
{
    return {{"code", entry.code}, {"maxLv", entry.maxLv}};
}

Json noticeRows(const Call& call)
{
    Json rows = Json::array();
    for (const Notice& notice : call.config.notices) {
        // A notice is left out when it is not running now, or when the store has the player down
        // as having taken the gift of its name. Notices and gifts are thus tied together by
        // giftName alone.
        if (!notice.runsAt(call.now) || call.store.hasTakenGift(call.player.id, giftName(notice)))
            continue;
        rows.push_back({{"type", notice.type},
                        {"sdate", notice.start},
                        {"edate", notice.end},
                        {"desc_k", notice.textKorean},
                        {"desc_e", notice.textOther},
                        {"data", notice.data},
                        {"ver_min", notice.minVersion},
                        {"ver_max", notice.maxVersion}});
    }
    return rows;
}

// Reads the player as they stand, so gameInfo has to call it before it moves the amounts due into
// the purse. The like points come from the leaderboards, not from the player's record.
Json userInfo(const Call& call)
{
    const Player& player = call.player;
    Json info = totalsWith(player, {{"reset_flag", player.wasReset ? "Y" : "N"},
                                    {"tutoYN", player.inTutorial ? "Y" : "N"},
                                    {"nick", player.nick},
                                    {"thumb", thumbOf(player.id, player.hasPhoto)},
                                    {"user_gold", player.gold},
                                    {"user_feed", player.feed},
                                    {"upgold", player.goldDue},
                                    {"upfeed", player.feedDue},
                                    {"town_exp", player.townExp},
                                    {"likepoint", call.store.boards().pointsOf(Board::Likes, player.id)},
                                    {"updt", player.lastRequest}});
    // Writes the two keys of one course: course 2 becomes park_t2 for the end time and park_d2 for
    // the animal.
    const auto setCourse = [&](std::size_t course, std::int64_t end, const std::string& animal) {
        info[fmt::format("park_t{}", course)] = end;
        info[fmt::format("park_d{}", course)] = animal;
    };
    // Fills in every course first, so that the game finds both keys even for a course where nobody
    // walks.
    for (std::size_t course = 0; course < InGameConst::PARK_WARK_TIME.size(); ++course)
        setCourse(course, 0, "");
    // Overwrites the blanks for the courses in use. startWalk refuses a course that is taken, so
    // no two walks compete for one. A walk whose end has passed still shows here until finishWalk
    // removes it.
    for (const Walk& walk : call.allOwn<Walk>())
        setCourse(walk.course, walk.end, fmt::format("{}|{}|{}", walk.code, walk.lv, walk.itemKind));
    return info;
}

Json contestPoints(const Call& call)
{
    Json rows = Json::array();
    // Gives a row for each kind of contest, with the points on its total board and not those of
    // the week.
    for (int contest = 0; contest < OutingRules::kContestKinds; ++contest)
        rows.push_back(
            {{"contest_type", contest}, {"total", call.store.boards().pointsOf(totalBoard(contest), call.player.id)}});
    return rows;
}

} // namespace

Json versionSettings(const Config& config, std::string_view origin)
{
    // Used only when the config names no path of its own; the origin matters for nothing else
    // here.
    const std::string ownPictures = fmt::format("{}{}", origin, paths::kPromotionPictures);
    return {{"version", config.version},
            {"link_more_android", config.moreGamesLink},
            {"housead_list", rowsOf(config.promotions, promotionRow)},
            {"housead_path", config.promotionPath.empty() ? ownPictures : config.promotionPath},
            {"housead_time", config.promotionSeconds},
            {"housealert_prob", config.promotionAlertChance},
            {"full_banner_prob", config.interstitialChance},
            {"full_banner_prob2", config.secondInterstitialChance},
            {"video_unity", config.unityWeight},
            {"video_admob", config.admobWeight},
            {"video_vungle", config.vungleWeight},
            {"exit_house", rowsOf(config.exitIcons, exitIconRow)}};
}

// Order matters: the reply is built while the player still holds the reset flag and the amounts
// due, and only then are these cleared. Clearing them earlier would send "N" and zeros, and the
// device would never hear of them.
Json gameInfo(Call& call)
{
    Player& player = call.player;
    deliverHearts(call.store, player.id, call.now);

    Json info;
    info["svrtime"] = call.now;
    info["user_info"] = userInfo(call);
    info["free_info"] = {{"free_a_t", player.animalDraws.lastFree},
                         {"free_i_t", player.itemDraws.lastFree},
                         {"free_ruby_t", player.lastRubyPayout}};
    // The progress goes out in its stored, encoded form, the same that claimQuest decodes and
    // encodes again.
    info["quest_info"] = {{"qd_n", player.quests[QuestCatalogue::QUEST_CATE_NORMAL]},
                          {"qd_c", player.quests[QuestCatalogue::QUEST_CATE_COL]}};
    info["contest_point"] = contestPoints(call);
    info["town_list"] = plotRows(call.allOwn<Plot>(), player);
    info["item_list"] = rowsOf(call.allOwn<Item>(), itemRow);
    info["animal_list"] = rowsOf(call.allOwn<Animal>(), animalRow);
    info["fav_list"] = profileRows(call.store, call.store.social().likedBy(player.id));
    info["notice"] = noticeRows(call);

    // These three are told once.
    player.wasReset = false;
    // Takes the amount due and sets it to 0 in one step. With 100 gold and 20 due, this reply says
    // 100 and 20, the player is left with 120 and 0, and the next reply says so.
    player.gold += std::exchange(player.goldDue, 0);
    player.feed += std::exchange(player.feedDue, 0);
    return info;
}

Json collection(Call& call)
{
    // Each entry holds the highest level reached for one code, which the quests turn into stages.
    return {{"coll_result", rowsOf(call.store.collection(call.player.id), collectionRow)}};
}

Json currentTotals(Call& call)
{
    return totals(call.player);
}

} // namespace mirrowen::server
