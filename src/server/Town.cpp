/*
 * Lays out a new town from a fixed plan and answers questions about its plots. foundTown turns the
 * plan's sites into saved plots, and isOpen later compares a plot's place in that order with what
 * the town's level allows. The level is derived from the player's experience on each call, so
 * plots open without a write to them.
 */
#include "server/Town.h"

#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Const.h"
#include "server/store/Store.h"

#include <algorithm>

namespace mirrowen::server {
namespace {

constexpr int kDecorationBonus = 5;

struct Site {
    std::string_view kind;
    int number;
    int x;
    int y;
};

// In the order in which they open. The game relies on each kind's numbers rising along it.
// clang-format off
constexpr std::array<Site, TownRules::TOWN_EX.back()> kTownPlan{{
    {"S", 0, 0, 0}, {"P", 0, 0, 1}, {"C", 0, 0, 2}, {"E", 0, 1, 0}, {"E", 1, 2, 0}, {"F", 0, 1, 1},
    {"F", 1, 2, 1}, {"F", 2, 1, 2}, {"F", 3, 2, 2}, {"D", 0, 3, 1}, {"F", 4, 1, 3}, {"D", 1, 3, 2},
    {"D", 2, 2, 3}, {"F", 5, 4, 2}, {"D", 3, 3, 3}, {"D", 4, 2, 4}, {"F", 6, 4, 3}, {"D", 5, 3, 4},
    {"D", 6, 5, 3}, {"F", 7, 4, 4}, {"D", 7, 3, 5}, {"F", 8, 5, 4}, {"D", 8, 4, 5}, {"F", 9, 5, 5},
}};
// clang-format on

Plot firstBuilding(const Site& site)
{
    // Farm 0 starts as a built house cage, while the other farms start at level 0, which isCage
    // counts as not built.
    Plot plot{.kind = std::string(site.kind), .number = site.number, .lv = 1, .x = site.x, .y = site.y};
    if (site.kind == Const::TOWN_DECO)
        plot.area = DecoRules::decoArea(site.number);
    else if (site.kind == Const::TOWN_FARM && site.number == 0)
        plot.area = Const::AREA_HOUSE;
    else if (site.kind == Const::TOWN_FARM)
        plot.lv = 0;
    return plot;
}

} // namespace

std::vector<Plot> foundTown(Store& store, Player& player)
{
    // The player goes first, since a new one gets its id here and each plot needs that id as its
    // owner.
    store.save(player);
    std::vector<Plot> plots;
    for (const Site& site : kTownPlan) {
        Plot& plot = plots.emplace_back(firstBuilding(site));
        plot.owner = player.id;
        // Counted after the append, so the first site gets 1 and the tenth, decoration 0, gets 10.
        plot.order = static_cast<int>(plots.size());
        store.save(plot);
    }
    return plots;
}

Plot& plotIn(std::vector<Plot>& plots, std::string_view kind, int number)
{
    const auto found = std::ranges::find_if(plots, [&](const Plot& p) { return p.kind == kind && p.number == number; });
    // For a missing plot the index equals size(), so at() throws.
    return plots.at(found - plots.begin());
}

int townLevel(const Player& player)
{
    return TownRules::getTownLvForExp(player.townExp);
}

bool isOpen(const Plot& plot, const Player& owner)
{
    // A feed building numbered above 0 ignores its place in the plan and opens by town level
    // alone.
    if (plot.kind == Const::TOWN_FEED && plot.number > 0)
        return townLevel(owner) >= TownRules::TOWN_EX_FEED;
    return plot.order <= TownRules::getTownExNum(townLevel(owner));
}

bool isCage(const Plot& plot)
{
    return plot.kind == Const::TOWN_FARM && plot.lv > 0;
}

bool isRubyDecoration(const Plot& plot)
{
    return plot.kind == Const::TOWN_DECO && plot.number == DecoRules::FREE_RUBY;
}

int rubyDecorationLevel(const Player& owner)
{
    return townLevel(owner) >= TownRules::TOWN_EX_RUBY ? 2 : 1;
}

// Does not look at whether the plot is open, so the caller has to check isOpen first.
int productionBonus(const Plot& plot)
{
    return plot.kind == Const::TOWN_DECO && !isRubyDecoration(plot) ? kDecorationBonus : 0;
}

} // namespace mirrowen::server
