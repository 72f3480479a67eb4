// Stands in for every screen and popup that the server link calls back, and writes each call down as one word.
#pragma once

#include "game/gameManager/Records.h"
#include "game/net/Messages.h"
#include "platform/Owner.h"

#include <string>

namespace mirrowen::test {

class LoggedScreens {
public:
    LoggedScreens();

    // The calls since the last time, in order and joined by blanks.
    std::string takeCalls();
    void note(const std::string& call);

    // Gives each of the town's plots a building.
    void buildTown();

    bool cover = false;
    std::string screen = "town";
    bool popupsOpen = true;
    bool contestPopupOpen = true;
    bool videoReady = true;

    // What was last handed over.
    AnimalList revealedAnimals;
    ItemList revealedItems;
    std::vector<ContestOpponent> opponents;
    ContestStanding standing;
    std::string dataCode;

private:
    template <class Fake, class View, class... Args>
    void enter(Ref<View>& place, Args... args);

    std::string calls_;
    std::vector<std::unique_ptr<Owner>> fakes_;
};

} // namespace mirrowen::test
