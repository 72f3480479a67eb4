// The plan that every town starts from, and what the server asks about a town and its plots.
#pragma once

#include "server/store/Records.h"

#include <vector>

namespace mirrowen::server {

class Store;

// Saves the player, numbering a new one, together with the plots of a new town. They come back in plot order.
std::vector<Plot> foundTown(Store& store, Player& player);

// The plot must be there.
Plot& plotIn(std::vector<Plot>& plots, std::string_view kind, int number);

int townLevel(const Player& player);
bool isOpen(const Plot& plot, const Player& owner);
bool isCage(const Plot& plot); // one that is built
bool isRubyDecoration(const Plot& plot);

// The ruby decoration's level is not bought: it follows the town's.
int rubyDecorationLevel(const Player& owner);

// The percent that an open decoration adds to the town's production.
int productionBonus(const Plot& plot);

} // namespace mirrowen::server
