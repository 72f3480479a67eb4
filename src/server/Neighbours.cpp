/*
 * Fills a new store with computer players and gives them contest points each week.
 * settleNeighbours() builds the towns, one Settler for each, and then calls keepWeekCurrent(),
 * which adds points when the week changes. Strength comes from scaled(), which turns an account
 * number into a place within a range. Chance comes from generators seeded with the account number
 * or the week, so the same numbers lead to the same draws. deliverHearts() stands apart and moves
 * queued hearts onto a player's cages.
 */
#include "server/Neighbours.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/gameManager/tables/TownRules.h"
#include "platform/Random.h"
#include "server/Calendar.h"
#include "server/Lottery.h"
#include "server/Team.h"
#include "server/Town.h"
#include "server/store/Store.h"

#include <algorithm>
#include <cmath>

namespace mirrowen::server {
namespace {

constexpr std::array<std::string_view, kNeighbourCount> kNames{
    "Acorn",  "Pebble",  "Clover", "Button", "Pickle",  "Maple", "Biscuit", "Fern",    "Muffin",  "Poppy",
    "Hazel",  "Noodle",  "Willow", "Ginger", "Pudding", "Moss",  "Olive",   "Waffle",  "Juniper", "Pepper",
    "Toffee", "Bramble", "Cocoa",  "Nutmeg", "Thistle", "Mango", "Sorrel",  "Truffle", "Saffron", "Comet"};

constexpr std::array kHabitats{Const::AREA_HOUSE, Const::AREA_WOOD, Const::AREA_LAND, Const::AREA_WATER};

// From the weakest neighbour to the strongest.
constexpr tuning::Range kTownLevels{4, 27};
constexpr tuning::Range kCageLevels{1, 18};
constexpr tuning::Range kWorksLevels{1, 10}; // of mills and decorations
constexpr tuning::Range kAnimalLevels{11, 70};
// The highest grade a neighbour may keep, not the grade of each animal.
constexpr tuning::Range kBestAnimalGrades{Const::GRADE_NUM_C, Const::GRADE_NUM_S};
constexpr tuning::Range kItemGrades{Const::GRADE_NUM_C, Const::GRADE_NUM_SS};
constexpr tuning::Range kLikes{1, 45};
constexpr tuning::Range kWeeklyPoints{3, 140};
constexpr int kWeeksPlayedBefore = 6;

constexpr tuning::Range kAnimalsInCage{2, TownRules::FARM_MIN_ANIMAL_CNT};

// That neighbour's share of the range. It grows slowly at first, so that newcomers have several equals.
int scaled(tuning::Range range, int custno)
{
    // Neighbour 101 stands at 0 and 130 at 1. Neighbour 116 stands at 15/29, about 0.517, which
    // gives a share of 0.392; on town levels 4 to 27 that adds 9 and makes level 13, where a
    // straight line would make 16.
    const double standing = (custno - kFirstNeighbour) / (kNeighbourCount - 1.0);
    const double share = (standing + standing * standing) / 2;
    return range.low + static_cast<int>(std::lround(share * (range.high - range.low)));
}

// Builds one neighbour's town.
class Settler {
public:
    Settler(Store& store, int custno, std::int64_t now) : store_(store), random_(custno), custno_(custno), now_(now) {}

    void settle()
    {
        // The town level is expressed as experience: level 4 reads entry 3 of the table.
        Player player{.id = custno_,
                      .nick = "Bot " + std::string(kNames[custno_ - kFirstNeighbour]),
                      .hasPhoto = true,
                      .inTutorial = false,
                      .townExp = TownRules::TOWN_NEED_EXP[scaled(kTownLevels, custno_) - 1]};
        for (Plot& plot : foundTown(store_, player)) {
            if (isOpen(plot, player))
                develop(plot);
        }
        store_.boards().add(Board::Likes, custno_, scaled(kLikes, custno_));
        for (int contest = 0; contest < OutingRules::kContestKinds; ++contest) {
            const int weekly = scaled(kWeeklyPoints, custno_);
            // The total starts with one to six weeks' worth: a weekly 40 gives 40 to 240.
            store_.boards().add(totalBoard(contest), custno_, roll(random_, {weekly, weekly * kWeeksPlayedBefore}));
            store_.lineUps().save(lineUpOf(store_, contest, team_));
            // The next contest gets the same animals in the opposite order.
            std::ranges::reverse(team_);
        }
    }

private:
    void develop(Plot& plot)
    {
        if (plot.kind == Const::TOWN_FARM) {
            plot.lv = roll(random_, {1, scaled(kCageLevels, custno_)});
            // Plots with successive numbers get different habitats: for neighbour 101, plot 3
            // gives 104 % 4 = 0, the first one. It must be set before house() runs, which picks
            // animals by it.
            plot.area = kHabitats[(custno_ + plot.number) % kHabitats.size()];
            for (int count = roll(random_, kAnimalsInCage); count > 0; --count)
                house(plot);
        } else if (plot.kind == Const::TOWN_FEED || productionBonus(plot) > 0) {
            plot.lv = roll(random_, {1, scaled(kWorksLevels, custno_)});
        }
        store_.save(plot);
    }

    // The first three animals are the contest team: they are the strongest and wear items.
    void house(const Plot& cage)
    {
        // Read before the animal joins, so the count covers earlier ones only, over all the cages
        // of the town.
        const bool inTeam = team_.size() < OutingRules::kMaxLineUp;
        const int best = scaled(kAnimalLevels, custno_);
        Animal animal{.owner = custno_,
                      .code = std::string(pickKind(cage.area)),
                      .lv = inTeam ? best : roll(random_, {1, best}),
                      .cage = cage.id,
                      .item = inTeam ? makeItem() : kNone,
                      .born = now_};
        // Saved before it is copied into team_, so that the copy has whatever save() fills in, as
        // makeItem() relies on for the item's id.
        store_.save(animal);
        if (inTeam)
            team_.push_back(animal);
    }

    std::string_view pickKind(std::string_view habitat)
    {
        std::vector<std::string_view> codes;
        const int bestGrade = scaled(kBestAnimalGrades, custno_);
        for (const AnimalKind& kind : animalKinds()) {
            if (kind.area == habitat && kind.gradeNum <= bestGrade)
                codes.push_back(kind.code);
        }
        // Each habitat needs a kind of grade C or below, because the weakest neighbours may keep
        // nothing better.
        return codes[random_.below(static_cast<int>(codes.size()))];
    }

    int makeItem()
    {
        Item item = itemOfGrade(random_, scaled(kItemGrades, custno_));
        item.owner = custno_;
        item.made = now_;
        store_.save(item);
        return item.id;
    }

    Store& store_;
    Random random_;
    int custno_;
    std::int64_t now_;
    std::vector<Animal> team_;
};

} // namespace

void settleNeighbours(Store& store, std::int64_t now)
{
    // The first neighbour stands for all thirty, so a caller must store them all or none. The
    // server does this in one transaction.
    if (store.find<Player>(kFirstNeighbour))
        return;
    for (int index = 0; index < kNeighbourCount; ++index)
        Settler(store, kFirstNeighbour + index, now).settle();
    keepWeekCurrent(store, now);
}

void keepWeekCurrent(Store& store, std::int64_t now)
{
    const int week = weekAt(now);
    // Lets this be called at any time: the points of a week are added once, when it starts.
    if (!store.boards().startWeek(week))
        return;
    // One generator serves the whole loop, so the order of neighbours and contests decides who
    // gets what. A best of 140 gives 70 to 140 points, a best of 3 gives 1 to 3.
    Random random(week);
    for (int custno = kFirstNeighbour; custno < kFirstNeighbour + kNeighbourCount; ++custno) {
        const int best = scaled(kWeeklyPoints, custno);
        for (int contest = 0; contest < OutingRules::kContestKinds; ++contest) {
            const int points = roll(random, {best / 2, best});
            store.boards().add(weeklyBoard(contest), custno, points);
            store.boards().add(totalBoard(contest), custno, points);
        }
    }
}

void deliverHearts(Store& store, int custno, std::int64_t now)
{
    for (Plot& plot : store.ownedBy<Plot>(custno)) {
        if (!isCage(plot) || plot.heartFrom != 0)
            continue;
        // A heart leaves the queue only once a free cage is found for it, so none is taken without
        // a place. An empty queue ends the search.
        const std::optional<int> sender = store.social().takeQueuedHeart(custno);
        if (!sender)
            return;
        plot.heartFrom = *sender;
        plot.heartTime = now;
        store.save(plot);
    }
}

} // namespace mirrowen::server
