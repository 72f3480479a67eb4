// The plots of the player's own town, by kind: which are open at the town's level, and the bonuses they add up to.
// It also applies a swap or a cage's removal once the server has confirmed it. The tables come from TownRules.
#pragma once

#include "game/gameManager/TownData.h"
#include "game/gameManager/tables/FarmUpgData.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Singleton.h"

namespace mirrowen {

class TownMgr : public Singleton<TownMgr>, public TownRules {
public:
    void init();

    // The town's level must be known by now.
    void initTownData(const std::vector<TownRow>& rows);

    // After a rise of the level: opens what it allows and answers the plots to redraw.
    TownList updateTownEx();

    bool isTownEx(int tidx) const;
    TownPtr getLastUpTownData(int townLv) const; // what the rise to that level brings; may be null

    const TownList& getTownDataAll() const { return plots_.all; }
    const TownList& getFarmDataAll() const { return plots_.cages; }
    const TownList& getFarmExData() const { return plots_.openCages; }
    const TownList& getFeedData() const { return plots_.mills; }
    const TownList& getDecoExData() const { return plots_.openDecos; }

    // Each is null when the town has no such plot.
    TownPtr getTownDataIdx(int idx) const;
    TownPtr getMill(int millNumber) const;
    TownPtr getParkData() const { return plots_.park; }
    TownPtr getShopData() const { return plots_.shop; }
    TownPtr getContestData() const { return plots_.contest; }
    TownPtr getRubyDecoData() const { return plots_.rubyDeco; } // only if it was open when the town was loaded

    static std::span<const FarmUpgData> getFarmUpgData() { return farmLevels(); }

    // The gold and feed production bonuses, in percent.
    int plusG() const { return plusG_; }
    int plusF() const { return plusF_; }

    bool chkLastFarm() const;
    void actChangeTown();
    void sellFarm(int idx);

    TownPtr nowTownData; // the plot last chosen
    TownPtr nowFarm;     // the cage being shown or managed
    TownPtr selectTown;  // the two plots chosen to swap places
    TownPtr changeTown;

private:
    friend Singleton;
    TownMgr() = default;

    struct Plots {
        TownList all;
        TownList cages;
        TownList openCages;
        TownList mills;
        TownList openDecos;
        TownPtr park;
        TownPtr shop;
        TownPtr contest;
        TownPtr rubyDeco;
    };

    void file(const TownPtr& plot);
    void fileOpenDeco(const TownPtr& plot);
    void updateBonuses();

    Plots plots_;
    int plusG_ = 0;
    int plusF_ = 0;
};

} // namespace mirrowen
