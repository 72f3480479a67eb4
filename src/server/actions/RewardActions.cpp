// What the player is given: for attendance, quests, videos and sharing.
#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/QuestCatalogue.h"
#include "server/Calendar.h"
#include "server/Config.h"
#include "server/Lottery.h"
#include "server/Town.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

using Quests = QuestCatalogue;

int bestLevel(const Call& call, std::string_view kind, std::string_view area)
{
    // Stays 0 when the player has no such plot, so a goal of 1 or more is not met.
    int best = 0;
    for (const Plot& plot : call.allOwn<Plot>()) {
        if (plot.kind == kind && plot.area == area)
            best = std::max(best, plot.lv);
    }
    return best;
}

// Of one kind, or of all.
int collectionStages(const Call& call, std::optional<std::string_view> code = std::nullopt)
{
    int stages = 0;
    for (const CollectionEntry& entry : call.store.collection(call.player.id)) {
        // Without a code every entry counts, which gives the stages of all kinds together.
        if (!code || entry.code == code)
            stages += AnimalRules::collectionStages(entry.maxLv);
    }
    return stages;
}

// Progress is worked out afresh from the player's present state and never stored; what is stored
// is only how many steps were claimed. A value that drops, such as the number of items after a
// sale, can put a goal out of reach again.
std::int64_t questProgress(const Call& call, int category, int type)
{
    // In this category the type is a position in the list of animal kinds, not one of the
    // constants below.
    if (category == Quests::QUEST_CATE_COL)
        return collectionStages(call, animalKinds()[type].code);
    switch (type) {
    case Quests::QUEST_TOWN_EX: return townLevel(call.player);
    case Quests::QUEST_FARM_H_LV: return bestLevel(call, Const::TOWN_FARM, Const::AREA_HOUSE);
    case Quests::QUEST_FARM_L_LV: return bestLevel(call, Const::TOWN_FARM, Const::AREA_LAND);
    case Quests::QUEST_FARM_W_LV: return bestLevel(call, Const::TOWN_FARM, Const::AREA_WOOD);
    case Quests::QUEST_FARM_S_LV: return bestLevel(call, Const::TOWN_FARM, Const::AREA_WATER);
    case Quests::QUEST_ANIMAL_KIND: return collectionStages(call);
    case Quests::QUEST_ANIMAL_NUM: return std::ssize(call.allOwn<Animal>());
    case Quests::QUEST_ITEM_NUM: return std::ssize(call.allOwn<Item>());
    case Quests::QUEST_CONTEST_SLAM: return call.store.boards().pointsOf(Board::SlamTotal, call.player.id);
    case Quests::QUEST_CONTEST_RUN: return call.store.boards().pointsOf(Board::RunTotal, call.player.id);
    case Quests::QUEST_FEED_LV: return bestLevel(call, Const::TOWN_FEED, Const::AREA_NONE);
    default: return 0;
    }
}

// Nothing the second time in a day.
tuning::AttendanceDay takeAttendanceDay(Call& call)
{
    Player& player = call.player;
    const int today = dayAt(call.now);
    // Earlier days are refused too, not just the same one, so a clock that goes back gives no
    // second reward.
    if (today <= player.lastAttendanceDay)
        return {};
    player.lastAttendanceDay = today;
    // The table starts over when it runs out: with 7 entries, the counts 0 and 7 both give the
    // first. The count is raised only after it was used. The entry is copied, so the event's
    // factor below leaves the table as it is.
    tuning::AttendanceDay day = tuning::kAttendance[player.daysAttended++ % tuning::kAttendance.size()];
    if (call.config.attendanceEvent)
        day.rubies *= tuning::kAttendanceEventFactor;
    return day;
}

bool isVideoNetworkOn(const Config& config, std::string_view network)
{
    // A network must be known by name and have a weight above 0 in the config; any other name
    // gives false.
    return (network == "unity" && config.unityWeight > 0) || (network == "admob" && config.admobWeight > 0) ||
           (network == "vungle" && config.vungleWeight > 0);
}

// Returns the amount. The game chooses it for gold and feed, since it names it in its offer.
int grantVideoReward(Call& call, std::string_view kind)
{
    Player& player = call.player;
    int amount = 0;
    if (kind == "rand_gold") {
        // A reported amount must lie between 1 and the limit, so it can be neither zero nor
        // negative.
        amount = call.request.integer("get_value", 1, tuning::kMaxVideoGold);
        player.gold += amount;
    } else if (kind == "rand_feed") {
        amount = call.request.integer("get_value", 1, tuning::kMaxVideoFeed);
        player.feed += amount;
    } else if (kind == "rand_ruby") {
        // Rubies are drawn here, and a get_value in the request has no say in it.
        amount = roll(call.random, tuning::kVideoRubies);
        player.rubies += amount;
    } else if (kind == "rand_power") {
        amount = tuning::kVideoPowerUps;
        player.powerUps += amount;
    } else {
        // The last kind that is known, so any other text ends as a refusal instead of a reward of
        // 0.
        require(kind == "rand_heart");
        amount = tuning::kVideoHearts;
        // The full amount is returned even if the cap on hearts lets fewer in.
        call.gainHearts(amount);
    }
    return amount;
}

} // namespace

Json attend(Call& call)
{
    Player& player = call.player;
    auto& coupons = player.animalDraws.coupons;
    // Has to come before the reply is built, as it raises daysAttended. On a second call in a day
    // it returns an empty day, so the sums below add nothing and the reply still carries the
    // current totals.
    const tuning::AttendanceDay day = takeAttendanceDay(call);
    player.rubies += day.rubies;
    player.gold += day.gold;
    player.feed += day.feed;
    // Adds the day's coupons grade by grade to those held.
    std::ranges::transform(coupons, day.animalCoupons, coupons.begin(), std::plus());
    return {{"attend_cnt", player.daysAttended},
            {"attend_ruby", day.rubies},
            {"evt_flag", call.config.attendanceEvent ? "true" : "false"},
            {"ruby", player.rubies},
            {"user_a_g1", coupons[kNormal]},
            {"user_a_g2", coupons[kPremium]},
            {"user_a_r1", coupons[kPlatinum]},
            {"user_upgold", day.gold},
            {"user_upfeed", day.feed}};
}

Json claimQuest(Call& call)
{
    Player& player = call.player;
    const int category = call.request.integer("questCate", Quests::QUEST_CATE_NORMAL, Quests::QUEST_CATE_COL);
    // The category is read first because the number of types depends on it. Both are checked
    // before they index the progress below.
    const int type = call.request.integer("questType", 0, Quests::questCount(category) - 1);
    std::vector<int> levels = Quests::decodeProgress(category, player.quests[category]);
    const std::span<const QuestStep> ladder = Quests::questLadder(category, type);
    // The device must name the level that the server holds. A claim sent twice is refused the
    // second time, because the level has moved on. The other test stops at the end of the ladder,
    // before it is indexed.
    require(call.request.integer("lv") == levels[type] && levels[type] < std::ssize(ladder));
    // The level counts the steps already claimed, so it is also the index of the next: at level 2
    // the third step is paid, and the level becomes 3.
    const QuestStep& step = ladder[levels[type]];
    require(questProgress(call, category, type) >= step.goal);

    ++levels[type];
    player.quests[category] = Quests::encodeProgress(levels);
    // A step pays in one kind, so the other sums below add 0.
    const auto reward = [&](int kind) { return step.rewardKind == kind ? step.reward : 0; };
    player.gold += reward(Const::PRICE_GOLD);
    player.feed += reward(Const::PRICE_FEED);
    player.rubies += reward(Const::PRICE_RUBY);
    call.gainExp(reward(Const::PRICE_EXP));
    // Here ruby and exp are the new totals, while gold and feed are only what was gained.
    return {{"cate", category},
            {"type", type},
            {"lv", levels[type]},
            {"ruby", player.rubies},
            {"exp", player.townExp},
            {"gold", reward(Const::PRICE_GOLD)},
            {"feed", reward(Const::PRICE_FEED)}};
}

Json rewardVideo(Call& call)
{
    // Checked before anything is granted, so a network that is switched off pays nothing.
    require(isVideoNetworkOn(call.config, call.request.text("video_type")));
    const std::string kind = call.request.text("call_type");
    const int amount = grantVideoReward(call, kind);
    return totalsWith(call.player, {{"call_type", kind}, {"reward", amount}, {"get_value", amount}});
}

Json rewardShare(Call& call)
{
    Player& player = call.player;
    const int today = dayAt(call.now);
    // The two refusals carry different codes, so the game can tell a missing event from a reward
    // already taken today.
    require(call.config.runningNotice(Notice::kShareEvent, call.now) != nullptr, errors::kNoShareEvent);
    require(today > player.lastShareDay, errors::kAlreadyShared);
    // Set along with the rubies, so the next claim passes only on a later day.
    player.lastShareDay = today;
    player.rubies += tuning::kShareRubies;
    // In this reply ruby is the gain and real_ruby the total, whereas attend and claimQuest send
    // the total as ruby.
    return {{"ruby", tuning::kShareRubies}, {"real_ruby", player.rubies}};
}

} // namespace mirrowen::server
