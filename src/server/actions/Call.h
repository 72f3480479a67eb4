// What an action's handler works with: the request, the store, the time, and the player or device that is asking.
#pragma once

#include "server/actions/Fields.h"
#include "server/actions/Refusal.h"
#include "server/store/Store.h"

namespace mirrowen {
class Random;
}

namespace mirrowen::server {

struct Config;
class Credentials;
class GuessLimit;

struct World {
    Store& store;
    const Config& config;
    const Credentials& credentials;
    Random& random;
    GuessLimit& guesses;
    std::int64_t now;
};

// A request that carries an advertising id, because the device does not know its account yet.
struct DeviceCall : World {
    const Fields& request;
    std::string device;
    std::string address;
};

// A request from the device that the account is linked to.
struct Call : World {
    const Fields& request;
    Player player; // saved for the handler when it returns

    // The player's own record of that id. Anybody else's is a refusal.
    template <Record R>
    R own(int id) const
    {
        std::optional<R> record = store.find<R>(id);
        require(record && record->owner == player.id);
        return *record;
    }

    template <Record R>
    std::vector<R> allOwn() const
    {
        return store.ownedBy<R>(player.id);
    }

    // Likewise, and the town's level has opened it.
    Plot ownOpenPlot(int id) const;

    // Whether that second has come, as far as the game can tell.
    bool hasCome(std::int64_t time) const;

    // The device's gold and feed from before the action.
    void takeReportedPurse();

    void payGold(std::int64_t price);
    void payRubies(std::int64_t price, std::string_view shortageCode = errors::kLacksRubies);

    // For the actions that report no gold: our copy may lag behind the device's, so it cannot refuse.
    void noteGoldSpent(std::int64_t price);

    void gainExp(std::int64_t exp);
    void gainHearts(int hearts);
};

} // namespace mirrowen::server
