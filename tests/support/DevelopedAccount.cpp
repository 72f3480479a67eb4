/*
 * Writes a whole account into a server's store in one transaction: a town, its animals and items,
 * ranking points, likes and quests, and the link to a device. The constant tables hold the layout,
 * and write() applies them in an order that matters. build() sets up the open plots in a vector
 * that stock() then reads to house the animals, and the collection quests are worked out from what
 * stock() has saved. The player is saved again near the end, once the quests are known.
 */
#include "support/DevelopedAccount.h"

#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/gameManager/tables/QuestCatalogue.h"
#include "game/gameManager/tables/TownRules.h"
#include "platform/Random.h"
#include "server/Credentials.h"
#include "server/Lottery.h"
#include "server/Neighbours.h"
#include "server/Town.h"
#include "server/store/Store.h"

#include <algorithm>

namespace mirrowen::test {
namespace {

using namespace server;

// Both markers are -1 but belong to different fields: kStorage to a resident's cage, kBare to its
// itemGrade.
constexpr int kStorage = -1;
constexpr int kBare = -1;
constexpr int kCageWithHeart = 7;

struct Cage {
    std::string_view habitat;
    int lv;
};

// The cage is a plot number, the same one that indexes kCages. An entry that leaves out itemGrade
// wears nothing.
struct Resident {
    int cage;
    std::string_view code;
    int lv;
    int itemGrade = kBare;
};

struct SpareItem {
    int grade;
    int lv;
};

// clang-format off
constexpr Cage kCages[]{{"H", 12}, {"L", 7}, {"W", 3}, {"S", 1}, {"", 0}, {"H", 20}, {"W", 2}, {"L", 4}, {"S", 8}, {"W", 14}};
// These levels, like kCages, are indexed by plot number without a check, so each table needs an
// entry for every plot of its kind that can be open.
constexpr int kMillLevels[]{5, 2};
constexpr int kDecorationLevels[]{10, 5, 1, 4, 7, 2, 1, 1, 3};

constexpr Resident kResidents[]{
    {0, "ACH01", 11}, {0, "ACH02", 10}, {0, "ABH01", 25, 1}, {0, "AAH01", 42, 3}, {0, "ACH03", 4},
    {1, "ASL01", 74, 5}, {1, "AAL01", 33}, {1, "ABL01", 20}, {1, "ACL01", 15}, {1, "ACL02", 1},
    {2, "ACW02", 7}, {2, "ABW01", 36}, {2, "AAW01", 55},
    {3, "ACS01", 12}, {3, "ABS01", 3}, {3, "ASS01", 63},
    {5, "ACH04", 70}, {5, "ASH01", 28},
    {7, "ACL03", 18},
    {8, "AAS01", 47},
    {9, "ASW01", 9}, {9, "ABW02", 22},
    {kStorage, "ACH01", 1}, {kStorage, "ACW01", 10}, {kStorage, "ABH02", 20},
    {kStorage, "AAL02", 5}, {kStorage, "ASS02", 1}, {kStorage, "ACS01", 14},
};

constexpr SpareItem kSpareItems[]{
    {0, 1}, {0, 1}, {0, 1}, {0, 4}, {1, 1}, {1, 1}, {1, 20}, {2, 1}, {2, 6}, {3, 1}, {4, 3}, {5, 1}};
// clang-format on

void build(Store& store, std::vector<Plot>& plots, const Player& player, std::int64_t now)
{
    for (Plot& plot : plots) {
        // A closed plot is neither changed nor saved here, so it stays as foundTown() returned it.
        if (!isOpen(plot, player))
            continue;
        if (plot.kind == Const::TOWN_FARM) {
            plot.area = kCages[plot.number].habitat;
            plot.lv = kCages[plot.number].lv;
            // One cage alone gets a sender; the others get 0, though heartTime is set on them all.
            plot.heartFrom = plot.number == kCageWithHeart ? kFirstNeighbour : 0;
            plot.heartTime = now;
        } else if (plot.kind == Const::TOWN_FEED) {
            plot.lv = kMillLevels[plot.number];
        } else if (plot.kind == Const::TOWN_DECO) {
            plot.lv = kDecorationLevels[plot.number];
        }
        store.save(plot);
    }
}

void stock(Store& store, std::vector<Plot>& plots, int custno, std::int64_t now)
{
    // The seed is fixed, so every write draws from the same sequence. The draws follow the order
    // of the tables, so an item added in the middle can change those after it.
    Random random(1);
    const auto addItem = [&](int grade, int lv) {
        // The item is saved before its id is read, since the animal that wears it is saved with
        // that id.
        Item item = itemOfGrade(random, grade);
        item.owner = custno;
        item.lv = lv;
        item.made = now;
        store.save(item);
        return item.id;
    };
    for (const Resident& resident : kResidents) {
        Animal animal{.owner = custno, .code = std::string(resident.code), .lv = resident.lv, .born = now};
        if (resident.cage != kStorage) {
            const Plot& cage = plotIn(plots, Const::TOWN_FARM, resident.cage);
            // A plot that build() skipped as closed may be no cage yet; its residents then get
            // kNone, as those in storage do, rather than the id of a plot that cannot hold them.
            animal.cage = isCage(cage) ? cage.id : kNone;
        }
        if (resident.itemGrade != kBare)
            animal.item = addItem(resident.itemGrade, 2);
        store.save(animal);
    }
    for (const SpareItem& spare : kSpareItems)
        addItem(spare.grade, spare.lv);
}

// The town level's quest has one level left to claim, and the house cage's is finished.
std::string townQuests(int townLevel)
{
    // Counts the steps whose goal the town level meets and writes one less as claimed: with four
    // reached, 3 are claimed and the fourth is left. With none reached, max() keeps the progress
    // at 0 instead of -1. The other ten values are fixed and do not follow the account's fields.
    const auto ladder = QuestCatalogue::questLadder(QuestCatalogue::QUEST_CATE_NORMAL, QuestCatalogue::QUEST_TOWN_EX);
    const auto reached = std::ranges::count_if(ladder, [&](const QuestStep& step) { return step.goal <= townLevel; });
    return QuestCatalogue::encodeProgress(
        std::array{std::max(static_cast<int>(reached) - 1, 0), 10, 3, 5, 4, 2, 4, 2, 3, 2, 4});
}

// Every second kind has its latest stage left to claim.
std::string collectionQuests(const std::vector<CollectionEntry>& collection)
{
    std::vector<int> claimed(kAnimalKindCount);
    for (const CollectionEntry& entry : collection) {
        // The distance from the start of the kind table is the kind's index, which is also its
        // place in the encoded progress. Kinds that are not in the collection keep 0.
        const auto index = static_cast<int>(findAnimalKind(entry.code) - animalKinds().data());
        // Odd indexes get one stage less than they have reached: with three stages reached, index
        // 4 is written as 3 and has nothing to claim, while index 5 is written as 2.
        claimed[index] = AnimalRules::collectionStages(entry.maxLv) - index % 2;
    }
    return QuestCatalogue::encodeProgress(claimed);
}

void mingle(Store& store, int custno)
{
    store.boards().add(Board::SlamTotal, custno, 120);
    store.boards().add(Board::SlamWeek, custno, 24);
    store.boards().add(Board::RunTotal, custno, 30);
    // Each like is entered in both directions.
    for (const int neighbour : {kFirstNeighbour + 2, kFirstNeighbour + 11, kFirstNeighbour + 24}) {
        store.social().like(custno, neighbour);
        store.social().like(neighbour, custno);
    }
}

} // namespace

std::string DevelopedAccount::write(const std::filesystem::path& serverFolder, const std::string& advertisingId,
                                    std::int64_t now) const
{
    Store store(serverFolder);
    return write(store, advertisingId, now);
}

std::string DevelopedAccount::write(Store& store, const std::string& advertisingId, std::int64_t now) const
{
    Transaction transaction = store.transaction();
    // Comes first because the waiting heart and the likes refer to neighbours by number.
    settleNeighbours(store, now);
    // TOWN_NEED_EXP starts with level 1, so level 20 reads entry 19. No id is set here; player.id
    // is used only after foundTown() has had the player.
    Player player{.nick = nick,
                  .inTutorial = false,
                  .gold = gold,
                  .feed = feed,
                  .rubies = rubies,
                  .hearts = hearts,
                  .powerUps = powerUps,
                  .townExp = TownRules::TOWN_NEED_EXP.at(townLevel - 1),
                  .animalSlotLv = 5,
                  .itemSlotLv = 3,
                  .animalDraws = {.coupons = {0, 1, 0}},
                  .itemDraws = {.coupons = {0, 1, 0}},
                  .lastRequest = now};
    std::vector<Plot> plots = foundTown(store, player);
    build(store, plots, player, now);
    stock(store, plots, player.id, now);
    mingle(store, player.id);
    // store.collection() reads the animals back from the store, so this has to follow stock(); any
    // earlier, their stages would be missing from the quests.
    player.quests = {townQuests(townLevel), collectionQuests(store.collection(player.id))};
    store.save(player);

    // The device is derived from the advertising id with this store's own secret, so the link has
    // to be made anew for each store.
    store.identities().link(Credentials(store.identities().secret()).deviceOf(advertisingId), player.id);
    transaction.commit();
    return std::to_string(player.id);
}

} // namespace mirrowen::test
