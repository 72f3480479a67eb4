/*
 * Holds a tally per address in a map; asking allows() first drops expired tallies, so countWrong()
 * then starts a fresh window for an address that had one.
 */
#include "server/GuessLimit.h"

namespace mirrowen::server {

bool GuessLimit::allows(const std::string& address, std::int64_t now)
{
    std::erase_if(tallies_, [now](const auto& entry) { return now - entry.second.since >= kWindowSeconds; });
    const auto found = tallies_.find(address);
    return found == tallies_.end() || found->second.wrong < kWrongGuesses;
}

void GuessLimit::countWrong(const std::string& address, std::int64_t now)
{
    // An existing tally keeps its start, so the window runs from the first wrong guess.
    ++tallies_.try_emplace(address, Tally{.since = now}).first->second.wrong;
}

} // namespace mirrowen::server
