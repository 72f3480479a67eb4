// Rankings, likes, visits and hearts.
#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/main/Const.h"
#include "platform/Random.h"
#include "server/Lottery.h"
#include "server/Neighbours.h"
#include "server/Town.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

constexpr int kRankingRows = 50;
constexpr int kLikeRankingRows = InGameConst::MAX_FAV;
constexpr int kMaxFavourites = InGameConst::MAX_FAV - 1; // the list also shows the player's own row
constexpr int kSuggestedVisits = 10;
constexpr int kSuggestedPeople = 6;

Profile requestedProfile(const Call& call, const char* key)
{
    // A number that has no profile is refused here, so callers can use the result without a
    // further check.
    std::optional<Profile> profile = call.store.social().profile(playerNumber(call.request.text(key)));
    require(profile.has_value());
    return *profile;
}

Json ranking(const Call& call, Board board, int rows)
{
    Leaderboards boards = call.store.boards();
    const Score own{call.player.id, boards.pointsOf(board, call.player.id)};
    Json result;
    result["total_rank"] = scoreRows(call.store, boards.top(board, own, rows));
    // The place is worked out from the points and not looked up among the rows, so a player whom
    // the rows leave out gets one too.
    result["my_rank"] = boards.placeFor(board, own.points);
    result["my_point"] = own.points;
    return result;
}

void shuffle(std::vector<int>& players, Random& random)
{
    // Each turn settles the last open place with a random pick from the places still open, itself
    // included. With three players, place 2 swaps with one of 0 to 2, then place 1 with 0 or 1. A
    // list of one or none is left as it is.
    for (int left = static_cast<int>(players.size()); left > 1; --left)
        std::swap(players[left - 1], players[random.below(left)]);
}

// A run of player numbers from a random start: as good as a random pick, and it reads only what it returns.
std::vector<int> somePeople(const Call& call)
{
    SocialStore social = call.store.social();
    // The last start that still leaves a full run: if the last player number is 100, a run of 6
    // starts at 95 at the latest. With fewer people than that, max keeps the end of the range from
    // falling below its start.
    const int lastStart = std::max(kFirstPersonNumber, social.lastPlayerNumber() - kSuggestedPeople + 1);
    std::vector<int> people =
        social.settledPlayers(roll(call.random, {kFirstPersonNumber, lastStart}), kSuggestedPeople);
    // The player may be in the run, so the result can be shorter than the run, or even empty.
    std::erase(people, call.player.id);
    return people;
}

// Neighbours never come by to collect, so the hearts on their cages lapse.
int waitingHeart(const Plot& plot, std::int64_t now)
{
    // The lapse is worked out on reading and the stored plot stays as it was, so code that asks
    // whether a neighbour's cage is free must come through here. At exactly the limit the heart
    // has already lapsed.
    const bool lapsed = isNeighbour(plot.owner) && now - plot.heartTime >= tuning::kNeighbourCollectsHeartSeconds;
    return lapsed ? 0 : plot.heartFrom;
}

} // namespace

Json contestRanking(Call& call)
{
    const int contest = call.request.integer("contest_type", 0, OutingRules::kContestKinds - 1);
    const int rankType = call.request.integer("rank_type", 0, 1);
    // Has to come before ranking reads the boards, so that a weekly ranking belongs to the week of
    // this call.
    keepWeekCurrent(call.store, call.now);
    // Rank type 0 reads the contest's weekly board and 1 its total board.
    Json result = ranking(call, rankType == 0 ? weeklyBoard(contest) : totalBoard(contest), kRankingRows);
    result["contest_type"] = contest;
    result["rank_type"] = rankType;
    return result;
}

// The game keeps its favourites itself and reads the rows only for the ranking.
Json likeRanking(Call& call)
{
    Json result = ranking(call, Board::Likes, kLikeRankingRows);
    // The type is only checked and sent back. It does not change which rows are sent.
    result["like_type"] = call.request.integer("like_type", Const::LIKE_CATE_FAV, Const::LIKE_CATE_RANK);
    return result;
}

Json like(Call& call)
{
    const int liked = requestedProfile(call, "like_custno").custno;
    require(liked != call.player.id);
    SocialStore social = call.store.social();
    social.like(call.player.id, liked);
    // The count is taken after the like is stored and so includes it, hence "at most" and not
    // "less than".
    require(std::ssize(social.likedBy(call.player.id)) <= kMaxFavourites);
    // A neighbour likes the player back at once. This follows the limit check, so a like that is
    // refused is not returned.
    if (isNeighbour(liked))
        social.like(liked, call.player.id);
    return Json::object();
}

Json unlike(Call& call)
{
    const int liked = requestedProfile(call, "like_custno").custno;
    call.store.social().unlike(call.player.id, liked);
    // Takes back the neighbour's like that came with the player's own, so that the two stay in
    // step.
    if (isNeighbour(liked))
        call.store.social().unlike(liked, call.player.id);
    return Json::object();
}

Json findPlayer(Call& call)
{
    Json result = profileRow(requestedProfile(call, "fcustno"));
    result["fcustno"] = result["custno"];
    return result;
}

Json suggestVisits(Call& call)
{
    std::vector<int> neighbours = call.store.social().settledPlayers(kFirstNeighbour, kNeighbourCount);
    // The cut below keeps only the front of this list, so this shuffle decides which neighbours
    // are suggested. The second one mixes them with the people.
    shuffle(neighbours, call.random);
    std::vector<int> players = somePeople(call);
    players.insert(players.end(), neighbours.begin(), neighbours.end());
    // Neighbours fill what the people leave: with 5 people, 5 neighbours stay. resize would pad a
    // short list with zeros, which are no players, so the neighbours alone must be enough for all
    // ten places.
    players.resize(kSuggestedVisits);
    shuffle(players, call.random);
    return {{"fri_list", profileRows(call.store, players)}, {"nextact", call.request.text("nextact")}};
}

// A visitor sees only what stands in the cages.
Json visitTown(Call& call)
{
    const Player host = call.store.find<Player>(requestedProfile(call, "fcustno").custno).value();
    std::vector<Plot> plots = call.store.ownedBy<Plot>(host.id);
    // Changes only the copies that go into the reply, and nothing is saved.
    for (Plot& plot : plots)
        plot.heartFrom = waitingHeart(plot, call.now);

    Json animals = Json::array();
    Json items = Json::array();
    for (const Animal& animal : call.store.ownedBy<Animal>(host.id)) {
        if (animal.cage == kNone)
            continue;
        animals.push_back(animalRow(animal));
        // Only the items of the animals shown are sent, with just id and code. An animal whose
        // item is not found adds no row.
        if (const std::optional<Item> item = call.store.find<Item>(animal.item))
            items.push_back({{"idx", item->id}, {"itemcode", item->kind}});
    }
    return {{"town_list", plotRows(plots, host)}, {"animal_list", animals}, {"item_list", items}};
}

Json sendHeart(Call& call)
{
    std::optional<Plot> cage = call.store.find<Plot>(call.request.integer("town_idx"));
    // A cage holds one heart at a time, so a second is refused until the first is collected or, at
    // a neighbour's, has lapsed. The test of `cage` must stay first, because the others read
    // through it.
    require(cage && isCage(*cage) && cage->owner != call.player.id && waitingHeart(*cage, call.now) == 0);
    cage->heartFrom = call.player.id;
    cage->heartTime = call.now;
    call.store.save(*cage);
    if (isNeighbour(cage->owner))
        call.store.social().queueHeart(call.player.id, cage->owner);
    return {{"town_idx", cage->id}};
}

Json collectHeart(Call& call)
{
    auto plot = call.own<Plot>(call.request.integer("town_idx"));
    // The stored field is enough here, since hearts lapse only on neighbours' cages. Setting it to
    // 0 keeps the heart from being collected twice and frees the cage for the next one.
    require(plot.heartFrom != 0);
    plot.heartFrom = 0;
    call.store.save(plot);
    call.gainHearts(1);
    return {{"town_idx", plot.id}, {"heart", call.player.hearts}};
}

} // namespace mirrowen::server
