// Numbers the days and the ranking weeks in the server's time zone, which for a lone player is the game's too.
#pragma once

#include <cstdint>

namespace mirrowen::server {

int dayAt(std::int64_t epochSeconds);

// A week begins on Thursday at 02:00.
int weekAt(std::int64_t epochSeconds);

} // namespace mirrowen::server
