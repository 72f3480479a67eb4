// The town of the player being visited: who that is, their plots, animals and items, and the bubbles over their cages.
// It also keeps the queue of random players that the friend buttons walk through.
#pragma once

#include "game/gameManager/FriData.h"

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace mirrowen {

class AnimalData;
class ItemData;
class TownData;

class FriMgr {
public:
    static constexpr int MAX_FRI_POP = 2; // help bubbles in one visit

    static FriMgr& getInstance();

    struct Town {
        std::vector<std::shared_ptr<TownData>> plots;
        std::vector<std::shared_ptr<AnimalData>> animals;
        std::vector<std::shared_ptr<ItemData>> items;
    };

    // Both ask the server for a town. The visited player stays the same until that town has arrived.
    void goRankFri(FriData player);
    bool goRandFri(); // false when a list of players had to be asked for first

    void inputRandFriId(const std::vector<FriData>& players);
    bool hasRandFri() const { return !randomQueue_.empty(); }

    // Starts the visit.
    void setTempFriData(FriData player, Town town);

    const std::vector<std::shared_ptr<TownData>>& getTownDataAll() const { return town_.plots; }
    std::shared_ptr<TownData> getTownDataIdx(int idx) const;
    std::vector<std::shared_ptr<AnimalData>> getFarmAnimalData(int farmIdx) const; // highest level first
    std::shared_ptr<ItemData> getItemDataAsIdx(int idx) const;

    // The bubble, if any, for a cage with that many animals and that waiting heart. Each call uses up chances.
    std::optional<int> chkFriPop(int animalCount, std::string_view help);

    // The visited player: empty texts and zeros before the first visit.
    const std::string& custno() const { return visited_.custno; }
    const std::string& nick() const { return visited_.nick; }
    const std::string& thumb() const { return visited_.thumb; }
    int exp() const { return visited_.exp; }
    int likepoint() const { return visited_.likepoint; }
    int townLv() const;

private:
    FriMgr() = default;

    bool rollHeartBubble();

    FriData visited_;
    Town town_;
    int helpBubbles_ = 0;
    bool heartBubbleShown_ = false;
    std::deque<FriData> randomQueue_;
};

} // namespace mirrowen
