// Park walks, contests, and the rest that follows them.
#include "game/custom/InGameConst.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/OutingRules.h"
#include "platform/Random.h"
#include "server/Lottery.h"
#include "server/Neighbours.h"
#include "server/Team.h"
#include "server/actions/Actions.h"
#include "server/actions/Rows.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

constexpr std::size_t kOpponents = 2;
// Names the places of a team in the request; the list below names the same places in the reply, so
// the two are spelled differently.
constexpr std::array<const char*, OutingRules::kMaxLineUp> kTeamKeys{"animalA", "animalB", "animalC"};
constexpr std::array<const char*, OutingRules::kMaxLineUp> kOpponentKeys{"animal_a", "animal_b", "animal_c"};

// What the game says was won in a contest.
struct Report {
    int score;
    int gold;
    int rubies;
    int powerUpsUsed;
    int points;

    // One line that stands for the whole report, kept with the match so that endContest can tell a
    // repeat from a different claim. The spaces keep 1 and 23 apart from 12 and 3.
    std::string text() const { return fmt::format("{} {} {} {} {}", score, gold, rubies, powerUpsUsed, points); }
};

// Both walks and contests pass through here, so a baby or an animal that is still out or resting
// can enter neither. A busyUntil of 0 means free.
Animal readyAnimal(const Call& call, int id)
{
    auto animal = call.own<Animal>(id);
    require(animal.lv > AnimalRules::kLastBabyLevel && call.hasCome(animal.busyUntil));
    return animal;
}

int requestedCourse(const Call& call)
{
    // The upper limit comes from the table itself, so a course that passes can index it.
    return call.request.integer("park_type", 0, std::ssize(InGameConst::PARK_WARK_TIME) - 1);
}

std::optional<Walk> walkOn(const Call& call, int course)
{
    const std::vector<Walk> walks = call.allOwn<Walk>();
    const auto found = std::ranges::find(walks, course, &Walk::course);
    return found == walks.end() ? std::nullopt : std::optional(*found);
}

// Adds one to the count at that chance, and returns what it added.
int maybeGain(Random& random, double chance, int& count)
{
    const int gained = random.chance(chance) ? 1 : 0;
    count += gained;
    return gained;
}

// Sends each animal to its rest as it goes, so one that is named twice is busy the second time.
std::vector<Animal> enterTeam(const Call& call)
{
    const Fields entry = call.request.object("animal_obj");
    std::vector<Animal> team;
    // Reads only as many keys as animal_num says: with 2, animalA and animalB are read and animalC
    // is ignored. The range of 1 to kMaxLineUp rules out an empty team and keeps first within the
    // array.
    for (const char* key : std::span(kTeamKeys).first(entry.integer("animal_num", 1, OutingRules::kMaxLineUp))) {
        Animal& animal = team.emplace_back(readyAnimal(call, entry.object(key).integer("idx")));
        animal.busyUntil = call.now + OutingRules::contestRestSeconds(animal.lv);
        call.store.save(animal);
    }
    return team;
}

Json opponentRow(Json row, const LineUp& lineUp)
{
    // A place left empty in the line-up is sent as "cpu", so an empty LineUp gives three of them.
    for (std::size_t place = 0; place < kOpponentKeys.size(); ++place)
        row[kOpponentKeys[place]] = lineUp.animals[place].empty() ? "cpu" : lineUp.animals[place];
    return row;
}

// People before neighbours, and failing both the game's own computer players.
Json pickOpponents(const Call& call, const LineUp& own)
{
    Json rows = Json::array();
    for (const auto among : {LineUps::Among::People, LineUps::Among::Neighbours}) {
        // Asked for neighbours too, but their candidates are used only for the rows that people
        // have not filled.
        std::vector<LineUp> candidates = call.store.lineUps().near(own, tuning::kOpponentLevelSpread, among);
        while (rows.size() < kOpponents && !candidates.empty()) {
            const auto picked = candidates.begin() + call.random.below(static_cast<int>(candidates.size()));
            rows.push_back(opponentRow(profileRow(call.store.social().profile(picked->owner).value()), *picked));
            // Taken out once picked, so the same line-up cannot appear twice. This also lets the
            // loop end when there are fewer candidates than rows to fill.
            candidates.erase(picked);
        }
    }
    // The number follows the row: if one opponent was found, the other is CPU2; if none, they are
    // CPU1 and CPU2.
    while (rows.size() < kOpponents)
        rows.push_back(opponentRow({{"nick", fmt::format("CPU{}", rows.size() + 1)}, {"user_thumb", ""}}, {}));
    return rows;
}

// The match is played on the device. All that we can check is that the report fits one of the three places.
bool isPossible(const Report& report, const Match& match)
{
    // Points and gold must fit the same place. The points must match exactly, while the gold may
    // be anything up to that place's prize plus what can be picked up on the way. First-place gold
    // with third-place points therefore fails, unless it is also within the limit for third.
    const bool fitsAPlace = std::ranges::any_of(std::array{1, 2, 3}, [&](int place) {
        return report.points == OutingRules::contestPoints(match.stars, place) &&
               report.gold <= OutingRules::contestPrize(match.price, place) + tuning::kMaxGoldPickedUp;
    });
    // The smallest of the four is tested, so one negative number is enough to fail. Without this a
    // negative gold would pass the upper limits and take from the purse.
    return fitsAPlace && std::min({report.score, report.gold, report.rubies, report.powerUpsUsed}) >= 0 &&
           report.rubies <= tuning::kMaxRubiesPickedUp;
}

Json creditContest(Call& call, const Match& match, const Report& report)
{
    Player& player = call.player;
    // All checks come before the first change. The power-ups used may not exceed those held, so
    // the count cannot fall below zero.
    require(isPossible(report, match) && report.powerUpsUsed <= player.powerUps);
    player.gold += report.gold;
    player.rubies += report.rubies;
    player.powerUps -= report.powerUpsUsed;
    // The experience is the sum of the team's levels, added up by startContest: levels 10, 12 and
    // 15 give 37.
    call.gainExp(match.levels);

    keepWeekCurrent(call.store, call.now);
    Leaderboards boards = call.store.boards();
    const Board total = totalBoard(match.contest);
    // Read before the points are added, since the reply shows the place both before and after. The
    // player's points go to the total and the weekly board alike, but both places are those on the
    // total board.
    const int placeBefore = boards.placeFor(total, boards.pointsOf(total, player.id));
    boards.add(total, player.id, report.points);
    boards.add(weeklyBoard(match.contest), player.id, report.points);
    const int points = boards.pointsOf(total, player.id);
    return {{"ruby", player.rubies},
            {"upgold", report.gold},
            {"g_exp", match.levels},
            {"nowrank", placeBefore},
            {"afterrank", boards.placeFor(total, points)},
            {"afterpoint", points},
            {"updown", scoreRows(call.store, boards.around(total, {player.id, points}))}};
}

} // namespace

Json startWalk(Call& call)
{
    const int course = requestedCourse(call);
    // One walk to a course: the old one has to be fetched with finishWalk first.
    require(!walkOn(call, course));
    Animal animal = readyAnimal(call, call.request.integer("aidx"));
    // The same moment becomes the walk's end below, so the animal is free again just when the
    // reward can be fetched.
    animal.busyUntil = call.now + InGameConst::PARK_WARK_TIME[course];
    call.store.save(animal);
    call.noteGoldSpent(OutingRules::walkPrice(animal.lv));

    const std::optional<Item> item = call.store.find<Item>(animal.item);
    // Copies the animal's code, level and item kind as they are now. finishWalk pays by this copy,
    // so an animal that grows meanwhile does not raise the reward.
    Walk walk{.owner = call.player.id,
              .course = course,
              .end = animal.busyUntil,
              .code = animal.code,
              .lv = animal.lv,
              .itemKind = item ? item->kind : kNone};
    call.store.save(walk);
    return Json::object();
}

// Unlike every other reply, this one holds only what was gained.
Json finishWalk(Call& call)
{
    const std::optional<Walk> walk = walkOn(call, requestedCourse(call));
    require(walk && call.hasCome(walk->end));
    // Frees the course, and makes a second request for the same reward fail, as walkOn then finds
    // nothing.
    call.store.remove(*walk);

    Player& player = call.player;
    Random& random = call.random;
    const tuning::WalkReward& reward = tuning::kWalkRewards[walk->course];
    const std::int64_t price = OutingRules::walkPrice(walk->lv);
    // The roll is a percentage of the walk's price. The multiplication comes first and the
    // division drops the rest: a price of 250 at 33 gives 8250 / 100 = 82.
    const std::int64_t gold = price * roll(random, reward.goldPercent) / 100;
    const std::int64_t feed = price * roll(random, reward.feedPercent) / 100;
    // Two draws: first whether there are rubies at all, then how many.
    const int rubies = random.chance(reward.rubyChance) ? roll(random, reward.rubies) : 0;
    const int exp = walk->lv * reward.expPerLevel;
    player.gold += gold;
    player.feed += feed;
    player.rubies += rubies;
    call.gainExp(exp);
    // Building the reply also pays out: each maybeGain below raises the player's own count. A
    // braced list is evaluated from left to right, so the draws happen in the order of the keys.
    return {{"park_type", walk->course},
            {"gold", gold},
            {"feed", feed},
            {"ruby", rubies},
            {"exp", exp},
            {"p", maybeGain(random, reward.powerUpChance, player.powerUps)},
            {"a1", maybeGain(random, reward.normalCouponChance, player.animalDraws.coupons[kNormal])},
            {"a2", maybeGain(random, reward.premiumCouponChance, player.animalDraws.coupons[kPremium])},
            {"i1", maybeGain(random, reward.normalCouponChance, player.itemDraws.coupons[kNormal])},
            {"i2", maybeGain(random, reward.premiumCouponChance, player.itemDraws.coupons[kPremium])}};
}

// It takes the place of a contest that was never reported.
Json startContest(Call& call)
{
    // The id is the player's own, so a player has one match at a time and saving replaces the
    // last.
    Match match{.id = call.player.id,
                .contest = call.request.integer("contest_type", 0, OutingRules::kContestKinds - 1)};
    const std::vector<Animal> team = enterTeam(call);
    for (const Animal& animal : team) {
        // These sums are kept with the match because endContest needs them later: price and stars
        // to judge the report, levels for the experience.
        match.price += OutingRules::contestEntryPrice(animal.lv);
        match.stars += AnimalRules::getStarFrame(animal.lv);
        match.levels += animal.lv;
    }
    call.noteGoldSpent(match.price);
    call.store.save(match);

    const LineUp lineUp = lineUpOf(call.store, match.contest, team);
    call.store.lineUps().save(lineUp);
    return {{"u_result", pickOpponents(call, lineUp)}};
}

Json endContest(Call& call)
{
    const Fields& request = call.request;
    const Report report{request.integer("score"), request.integer("gold"), request.integer("ruby"),
                        request.integer("usepower"), request.integer("point_num")};
    std::optional<Match> match = call.store.find<Match>(call.player.id);
    require(match && match->contest == request.integer("contest_type"));
    // A stored answer means that this match was already credited. The same report gets the same
    // answer again and nothing is paid twice, so a device that lost the reply can ask once more; a
    // different report is refused.
    if (!match->answer.empty()) {
        require(match->report == report.text());
        return Json::parse(match->answer);
    }
    Json answer = creditContest(call, *match, report);
    // Saved together after the credit, so the next report for this match takes the branch above.
    match->report = report.text();
    match->answer = answer.dump();
    call.store.save(*match);
    return answer;
}

// Pays only for the time beyond the slack: with a busyUntil of 1000, a slack of 5 and now at 400,
// the price is that of 595 seconds. Once hasCome is true it costs nothing.
Json endRest(Call& call)
{
    auto animal = call.own<Animal>(call.request.integer("aidx"));
    // The rest may have grown cheaper, or ended, while the player was deciding. It never costs more than was shown.
    if (!call.hasCome(animal.busyUntil))
        call.payRubies(InGameConst::removeLimitPrice(animal.busyUntil - call.now - tuning::kClockSlackSeconds));
    // Lies in the past for any clock, so readyAnimal lets the animal go at once.
    animal.busyUntil = 0;
    call.store.save(animal);
    return {{"aidx", animal.id}, {"ruby", call.player.rubies}};
}

} // namespace mirrowen::server
