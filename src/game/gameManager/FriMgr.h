// The town of the player being visited: who that is, their plots, animals and items, and the bubbles over their cages.
// It also keeps the queue of random players that the friend buttons walk through.
#pragma once

#include "game/gameManager/FriData.h"
#include "game/gameManager/Records.h"
#include "game/main/Singleton.h"

#include <deque>
#include <optional>
#include <string_view>

namespace mirrowen {

class FriMgr : public Singleton<FriMgr> {
public:
    static constexpr int MAX_FRI_POP = 2; // help bubbles in one visit

    struct Town {
        TownList plots;
        AnimalList animals;
        ItemList items;
    };

    // Both ask the server for a town. The visited player stays the same until that town has arrived.
    void goRankFri(const FriData& player);
    bool goRandFri(); // false when a list of players had to be asked for first

    void inputRandFriId(const std::vector<FriData>& players);
    bool hasRandFri() const { return !randomQueue_.empty(); }

    // Starts the visit.
    void setTempFriData(FriData player, Town town);

    const TownList& getTownDataAll() const { return town_.plots; }
    TownPtr getTownDataIdx(int idx) const;
    AnimalList getFarmAnimalData(int farmIdx) const; // highest level first
    ItemPtr getItemDataAsIdx(int idx) const;

    // The bubble, if any, for a cage with that many animals and that waiting heart. Each call uses up chances.
    std::optional<int> chkFriPop(int animalCount, std::string_view help);

    // The visited player: empty texts and zeros before the first visit.
    const std::string& custno() const { return visited_.custno; }
    const std::string& nick() const { return visited_.nick; }
    const std::string& thumb() const { return visited_.thumb; }
    std::int64_t exp() const { return visited_.exp; }
    int likepoint() const { return visited_.likepoint; }
    int townLv() const;

private:
    friend Singleton;
    FriMgr() = default;

    bool rollHeartBubble();

    FriData visited_;
    Town town_;
    int helpBubbles_ = 0;
    bool heartBubbleShown_ = false;
    std::deque<FriData> randomQueue_;
};

} // namespace mirrowen
