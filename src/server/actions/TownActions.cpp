// Building, upgrading, swapping and removing buildings, and the ruby decoration's payout.
#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/FarmUpgData.h"
#include "game/gameManager/tables/KindCode.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Const.h"
#include "server/Town.h"
#include "server/actions/Actions.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {
namespace {

// Only cages and decorations may change places. swapPlots asks this of both plots.
bool isMovable(const Plot& plot)
{
    return plot.kind == Const::TOWN_FARM || plot.kind == Const::TOWN_DECO;
}

// 0 where there is no next level to buy.
std::int64_t nextLevelPrice(const Plot& plot)
{
    // The entry at the current level holds the price of the next one, so an unbuilt cage at level
    // 0 reads entry 0. Nothing checks the index here, so the table must reach the top level and
    // hold 0 there.
    if (plot.kind == Const::TOWN_FARM)
        return farmLevels()[plot.lv].upgPrice;
    if (plot.kind == Const::TOWN_FEED)
        return TownRules::FEED_UPG_PRICE.at(plot.lv);
    return plot.kind == Const::TOWN_DECO ? TownRules::getDecoUpgPrice(plot.number, plot.lv) : 0;
}

Json buyNextLevel(Call& call, Plot plot)
{
    // A game that expects another level has missed a reply, and showed the player another price.
    require(call.request.integer("lv") == plot.lv + 1);
    // The price has to be read before the level goes up, or the player would pay for the level
    // after.
    const std::int64_t price = nextLevelPrice(plot);
    require(price > 0);
    call.payGold(price);
    ++plot.lv;
    call.store.save(plot);
    return {{"db_idx", plot.id}, {"lv", plot.lv}, {"townYN", "Y"}, {"area", plot.area}, {"price", price}};
}

} // namespace

Json buildCage(Call& call)
{
    Plot plot = call.ownOpenPlot(call.request.integer("db_idx"));
    // The habitat is set on a copy and is stored only when buyNextLevel saves it together with
    // level 1, so a refused purchase leaves the plot as it was.
    plot.area = call.request.text("area");
    require(plot.kind == Const::TOWN_FARM && plot.lv == 0 && kindCode::isHabitat(plot.area));
    return buyNextLevel(call, plot);
}

Json upgradeBuilding(Call& call)
{
    const Plot plot = call.ownOpenPlot(call.request.integer("db_idx"));
    // A cage at level 0 has no habitat yet and must go through buildCage, which sets one.
    require(plot.lv > 0);
    return buyNextLevel(call, plot);
}

Json swapPlots(Call& call)
{
    Plot first = call.ownOpenPlot(call.request.integer("select_town"));
    Plot second = call.ownOpenPlot(call.request.integer("change_town"));
    require(first.id != second.id && isMovable(first) && isMovable(second));
    // Only the coordinates change hands. Animals refer to a cage by its id, so they move along
    // with it.
    std::swap(first.x, second.x);
    std::swap(first.y, second.y);
    call.store.save(first);
    call.store.save(second);
    return Json::object();
}

Json removeCage(Call& call)
{
    Plot cage = call.ownOpenPlot(call.request.integer("idx"));
    // The player's last cage cannot be removed.
    require(isCage(cage) && std::ranges::count_if(call.allOwn<Plot>(), isCage) > 1);
    for (Animal& animal : call.allOwn<Animal>()) {
        if (animal.cage == cage.id) {
            // The animal stays with the player and only loses its cage. Otherwise it would still
            // point to a plot that no longer holds one.
            animal.cage = kNone;
            call.store.save(animal);
        }
    }
    // The plot itself remains, back at level 0 and without a habitat, which is the state that
    // buildCage asks for.
    cage.lv = 0;
    cage.area = Const::AREA_NONE;
    call.store.save(cage);
    return {{"tidx", cage.id}};
}

Json collectRubies(Call& call)
{
    Player& player = call.player;
    std::vector<Plot> plots = call.allOwn<Plot>();
    require(isOpen(plotIn(plots, Const::TOWN_DECO, DecoRules::FREE_RUBY), player));
    // The wait runs from the last payout, and collecting starts it anew, so a player who comes
    // late gets one reward and not several.
    require(call.hasCome(player.lastRubyPayout + DecoRules::coolDownSeconds(DecoRules::FREE_RUBY)));
    const std::int64_t reward = DecoRules::getReward(DecoRules::FREE_RUBY, rubyDecorationLevel(player));
    player.rubies += reward;
    player.lastRubyPayout = call.now;
    // The request's "px" and "py" go back unchanged and play no part in the payout.
    return {{"ruby", player.rubies},
            {"time", call.now},
            {"up", reward},
            {"px", call.request.integer("px")},
            {"py", call.request.integer("py")}};
}

} // namespace mirrowen::server
