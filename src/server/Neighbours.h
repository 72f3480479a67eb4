// The computer neighbours, who keep visits, likes, rankings and contests alive for a lone player.
// They are ordinary accounts with no device, from a newcomer's strength up to a veteran's, and the same on every
// server.
#pragma once

#include <cstdint>

namespace mirrowen::server {

class Store;

inline constexpr int kFirstNeighbour = 101;
inline constexpr int kNeighbourCount = 30;

// Does nothing if they live here already.
void settleNeighbours(Store& store, std::int64_t now);

// If a new week has begun, restarts the weekly rankings and plays the neighbours' contests of that week.
void keepWeekCurrent(Store& store, std::int64_t now);

// Lays the hearts that neighbours have sent back on the player's free cages. The rest go on waiting.
void deliverHearts(Store& store, int custno, std::int64_t now);

} // namespace mirrowen::server
