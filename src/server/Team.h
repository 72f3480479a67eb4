// An animal's worth in a contest, worked out from the store and never taken from a request.
#pragma once

#include "game/gameManager/tables/Stats.h"
#include "server/store/LineUps.h"
#include "server/store/Records.h"

#include <span>

namespace mirrowen::server {

class Store;

int gradeOf(const Animal& animal);

// With the level bonus.
Stats statsOf(const Item& item);

// Takes one to three animals of one owner.
LineUp lineUpOf(Store& store, int contest, std::span<const Animal> team);

} // namespace mirrowen::server
