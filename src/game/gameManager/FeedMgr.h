// The two feed mills. A batch is bought with gold, made over its batch time and waits in the mill to be collected.
// All of it runs on the device, by the server's clock: a tick while the town is shown, and a catch-up on return.
#pragma once

#include "game/gameManager/Records.h"
#include "game/gameManager/SaveRecords.h"
#include "game/gameManager/tables/MillRules.h"
#include "game/main/Singleton.h"
#include "platform/Owner.h"

namespace mirrowen {

class FeedMgr : public Singleton<FeedMgr>, public MillRules {
public:
    // The building popup's two lines, in markup.
    struct InfoLines {
        std::string perMinute;
        std::string progress;
    };

    void init();
    void reset() { mills_ = {}; }

    // On entering and leaving the town screen.
    void start();
    void stop();

    // Mills go by their number, 0 or 1. One that the town lacks makes and costs nothing.
    bool makeFeed(int millNumber);             // buys a batch
    std::int64_t getMakedFeed(int millNumber); // collects what is made

    std::int64_t getFeedMakePrice(int millNumber) const; // 0 when the queue is full
    double getFeedBarScale(int millNumber) const;
    InfoLines getFeedTownStr(int millNumber) const;
    static std::string getFeedPerMin(int millLv);

    // Recounts the batch times queued, and has the price redrawn if that changed or is forced.
    void setChargeGrade(int millNumber, bool force = false);

    FeedSave getSaveObj() const;
    void setSaveObj(const std::optional<FeedSave>& save);

private:
    friend Singleton;
    FeedMgr() = default;

    struct Mill {
        std::int64_t start = 0; // what is still to be made is spread evenly from here to the end
        std::int64_t end = 0;
        std::int64_t making = 0;
        std::int64_t made = 0;
        std::optional<int> grade; // batch times queued, as last counted

        std::int64_t secondsLeft() const;
        void finish(std::int64_t amount);
    };

    void tick();
    void catchUp(const TownData& plot);
    void refresh(const TownData& plot, bool forcePrice);
    int countGrade(const TownData& plot) const;
    int gradeOf(const TownData& plot) const;

    std::array<Mill, FEED_TOWN_NUM> mills_;
    Owner timer_;
};

} // namespace mirrowen
