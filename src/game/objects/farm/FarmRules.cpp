/*
 * Holds the farm's arithmetic: points on the floor, droppings after an absence, the wait for a
 * fever, and the size of fever drops and angel offers. The functions keep no state, and chance
 * comes from the Random passed in.
 */
#include "game/objects/farm/FarmRules.h"

#include "platform/Random.h"

#include <array>

namespace mirrowen {

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::array kPooAbsences{1 * kHour, 3 * kHour, 6 * kHour, 12 * kHour}; // each one outlasted lays one more

constexpr int kFeverWait = 120 * kFramesPerSecond;
constexpr int kFeverWaitSpread = 90 * kFramesPerSecond;
constexpr int kShortestFeverWait = 3 * kFramesPerSecond;

constexpr int kPoorestFeverLv = 10;
constexpr int kRichestFeverLv = 45;

// The bands must run from the highest level down and end at 0, because the first one that fits is
// taken.
struct OfferBand {
    int fromLv;
    double gold;
    double feed;
};

// clang-format off
constexpr OfferBand kOfferBands[]{
    {55, 60000, 150000},
    {45, 40000, 100000},
    {35, 25000,  60000},
    {25, 12000,  28000},
    {15,  8000,  12000},
    { 0,  3000,   4000},
};
// clang-format on
constexpr double kOfferSpread = 0.3;
constexpr std::int64_t kOfferStep = 100;

} // namespace

Point FarmRules::randomFloorPoint(Random& random)
{
    return {random.between(ROOM_RECT.x, ROOM_RECT.right()), random.between(ROOM_RECT.y, ROOM_RECT.bottom())};
}

Point FarmRules::clampToFloor(Point point)
{
    return {std::clamp(point.x, ROOM_RECT.x, ROOM_RECT.right()), std::clamp(point.y, ROOM_RECT.y, ROOM_RECT.bottom())};
}

// An absence must be strictly longer than a threshold to count. Seven hours outlast three of them,
// which gives 3 or 4; an hour or less gives 0 with no extra draw.
int FarmRules::pooCount(std::int64_t secondsAway, Random& random)
{
    const auto outlasted = std::ranges::count_if(kPooAbsences, [=](auto absence) { return secondsAway > absence; });
    return outlasted == 0 ? 0 : static_cast<int>(outlasted) + random.below(2);
}

int FarmRules::feverWait(int framesOff, Random& random)
{
    // Time already spent shortens the wait of 120 to 210 seconds. After 200 seconds off, at most
    // 10 remain, and never fewer than 3.
    return std::max(kFeverWait + random.below(kFeverWaitSpread) - framesOff, kShortestFeverWait);
}

FarmRules::FeverDrop FarmRules::feverDrop(int averageLv)
{
    const int steps = std::clamp(averageLv, kPoorestFeverLv, kRichestFeverLv) - kPoorestFeverLv;
    // Level 20 is 10 steps: 45 gold and 100 feed. The halving drops fractions, so level 11 gives
    // 13 gold. Levels below 10 or above 45 count as those limits.
    return {.gold = 10 + 7 * steps / 2, .feed = 20 + 8 * steps};
}

std::int64_t FarmRules::getEventAngelValue(Loot loot, int topLv, Random& random)
{
    const OfferBand& band =
        *std::ranges::find_if(kOfferBands, [=](const OfferBand& one) { return std::max(topLv, 0) >= one.fromLv; });
    const double value = (loot == Loot::Gold ? band.gold : band.feed) * (1 + kOfferSpread * random.next());
    // Rounds down to whole hundreds: level 30 with a draw of 0.33 makes 12000 * 1.099 = 13188
    // gold, offered as 13100.
    return static_cast<std::int64_t>(value / kOfferStep) * kOfferStep;
}

} // namespace mirrowen
