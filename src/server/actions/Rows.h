// The shapes in which records appear in replies, where more than one action sends them.
#pragma once

#include "server/actions/Fields.h"
#include "server/store/Store.h"

namespace mirrowen::server {

struct Notice;

// Every count that the server owns. The game reads an absent one as 0, so refusals carry them too.
Json totals(const Player& player);

// The same with more keys.
Json totalsWith(const Player& player, const Json& more);

Json plotRows(const std::vector<Plot>& plots, const Player& owner);

// As in a game info or a visit, and as when the player has just got it: the two name their keys differently.
Json animalRow(const Animal& animal);
Json newAnimalRow(const Animal& animal);

Json itemRow(const Item& item);

std::string thumbOf(int custno, bool hasPhoto);
Json profileRow(const Profile& profile);
Json profileRows(Store& store, const std::vector<int>& players);
Json scoreRows(Store& store, const std::vector<Score>& scores);

// What the store remembers a gift notice by. Empty for a notice that offers no gift.
std::string giftName(const Notice& notice);

} // namespace mirrowen::server
