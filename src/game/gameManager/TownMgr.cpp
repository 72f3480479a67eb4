/*
 * Sorts the plots of a loaded town into lists by kind and keeps the open ones and the bonuses in
 * step with the town's level. The lists share the same plot objects, so a change made through one
 * list is seen through the others. The level is read from DataMgr at each use, so it must be
 * raised there before updateTownEx is called. Swaps and sales change the plots first and only then
 * have the views redraw.
 */
#include "game/gameManager/TownMgr.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ListSearch.h"
#include "game/gameManager/SaveMgr.h"
#include "game/views/InTownView.h"
#include "game/views/PopTownInfoView.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"

namespace mirrowen {
namespace {

// Mill numbers start at 0.
constexpr int kSecondMill = 1;

int currentLevel()
{
    return DataMgr::getInstance().townLv();
}

// Compares pointers, not contents, which is enough because the lists share their plots. The answer
// tells the caller whether the plot is newly open.
bool addIfMissing(TownList& list, const TownPtr& plot)
{
    if (std::ranges::find(list, plot) != list.end())
        return false;
    list.push_back(plot);
    return true;
}

// Percentages are added, not multiplied: gold decorations of 20 and 30 give 50, and a feed
// decoration beside them adds nothing to it.
int bonusOf(const TownList& decos, std::string_view area)
{
    int percent = 0;
    for (const auto& deco : decos)
        if (deco->area() == area)
            percent += deco->va;
    return percent;
}

} // namespace

void TownMgr::init()
{
    plots_ = {};
}

void TownMgr::initTownData(const std::vector<TownRow>& rows)
{
    // Starting from empty lists makes a second load replace the first and not add to it.
    plots_ = {};
    for (const auto& row : rows)
        file(std::make_shared<TownData>(row));
    // Needs every row filed, since it sums over the open decorations.
    updateBonuses();
    nowFarm = plots_.cages.empty() ? nullptr : plots_.cages.front();
}

// Cages and mills are listed whether open or not. A decoration that is still closed matches no
// branch and stays in the full list alone, where updateTownEx finds it later.
void TownMgr::file(const TownPtr& plot)
{
    plots_.all.push_back(plot);
    if (plot->type == Const::TOWN_FARM) {
        plots_.cages.push_back(plot);
        if (isTownEx(plot->tidx))
            plots_.openCages.push_back(plot);
    } else if (plot->type == Const::TOWN_FEED) {
        plots_.mills.push_back(plot);
    } else if (plot->type == Const::TOWN_DECO && isTownEx(plot->tidx)) {
        fileOpenDeco(plot);
    } else if (plot->type == Const::TOWN_PARK) {
        plots_.park = plot;
    } else if (plot->type == Const::TOWN_SHOP) {
        plots_.shop = plot;
    } else if (plot->type == Const::TOWN_CONTEST) {
        plots_.contest = plot;
    }
}

void TownMgr::fileOpenDeco(const TownPtr& plot)
{
    plots_.openDecos.push_back(plot);
    if (plot->area() != Const::AREA_RUBY_DECO)
        return;
    plots_.rubyDeco = plot;
    // From this level on the ruby decoration stands at its top level, whatever level its row gave.
    if (currentLevel() >= TOWN_EX_RUBY)
        plot->setLv(kRubyDecoTopLevel);
}

void TownMgr::updateBonuses()
{
    plusG_ = bonusOf(plots_.openDecos, Const::AREA_GOLD_DECO) + levelGoldBonus(currentLevel());
    plusF_ = bonusOf(plots_.openDecos, Const::AREA_FEED_DECO) + levelFeedBonus(currentLevel());
}

// Cages and decorations are answered only on the call that first opens them, because addIfMissing
// refuses those already listed.
TownList TownMgr::updateTownEx()
{
    TownList opened;
    for (const auto& plot : plots_.all) {
        if (!isTownEx(plot->tidx))
            continue;
        // The type is tested first because addIfMissing changes the list as it answers.
        if (plot->type == Const::TOWN_FARM && addIfMissing(plots_.openCages, plot)) {
            opened.push_back(plot);
        } else if (plot->type == Const::TOWN_DECO && addIfMissing(plots_.openDecos, plot)) {
            opened.push_back(plot);
            FreeMgr::getInstance().setDecoT(plot->type_idx, 0); // a new decoration pays at once
            // The save takes the times as FreeMgr holds them now, so it has to follow setDecoT.
            SaveMgr::getInstance().saveDecodataLocal();
        }
    }
    // Mills are listed from the start, so no list can tell that the second one is new. The exact
    // level decides instead, and each call at that level answers the mill.
    if (const auto mill = getMill(kSecondMill); mill && currentLevel() == TOWN_EX_FEED)
        opened.push_back(mill);
    updateBonuses();
    return opened;
}

bool TownMgr::isTownEx(int tidx) const
{
    // A level that allows 5 plots opens those with a tidx up to 5.
    return tidx <= getTownExNum(currentLevel());
}

TownPtr TownMgr::getLastUpTownData(int townLv) const
{
    switch (townLv) {
    case TOWN_EX_CONTEST: return plots_.contest;
    case TOWN_EX_FEED: return getMill(kSecondMill);
    case TOWN_EX_RUBY:
        // Searched among the open decorations because plots_.rubyDeco is set only at loading and
        // misses one opened since.
        return firstOf(plots_.openDecos, [](const TownData& deco) { return deco.area() == Const::AREA_RUBY_DECO; });
    // The plot that a level brings is the last one it allows: if it allows 12, the plot with tidx
    // 12.
    default: return firstOf(plots_.all, [townLv](const TownData& plot) { return plot.tidx == getTownExNum(townLv); });
    }
}

TownPtr TownMgr::getTownDataIdx(int idx) const
{
    return withIdx(plots_.all, idx);
}

TownPtr TownMgr::getMill(int millNumber) const
{
    return firstOf(plots_.mills, [millNumber](const TownData& mill) { return mill.type_idx == millNumber; });
}

bool TownMgr::chkLastFarm() const
{
    // True for one built cage and also for none; open cages at level 0 do not count.
    return std::ranges::count_if(plots_.openCages, [](const TownPtr& cage) { return cage->lv() > 0; }) < 2;
}

void TownMgr::actChangeTown()
{
    if (!selectTown || !changeTown)
        return;
    // Only the positions change places. Each plot keeps its idx, its opening order and its place
    // in the lists.
    std::swap(selectTown->tx, changeTown->tx);
    std::swap(selectTown->ty, changeTown->ty);
    if (auto* screen = views().inTown.get())
        screen->actChangeTown(); // reads the pair, so it is cleared only afterwards
    selectTown.reset();
    changeTown.reset();
}

void TownMgr::sellFarm(int idx)
{
    const auto cage = withIdx(plots_.openCages, idx);
    if (cage) {
        // The level goes to 0 first, since setArea would give a cage that still counts as built
        // AREA_HOUSE.
        cage->setLv(0);
        cage->setArea(Const::AREA_NONE);
        // The animals are kept and moved to storage.
        for (const auto& animal : AnimalMgr::getInstance().getFarmAnimalData(idx))
            animal->setFarmIdx(AnimalData::kStorage);
    }
    if (auto* popup = views().popTownInfo.get())
        popup->hide();
    // Redrawn last, once the level, the area and the animals have all changed.
    if (cage && cage->townObj)
        cage->townObj->init(true);
}

} // namespace mirrowen
