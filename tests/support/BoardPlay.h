// Reading the ranking and like popups as a player does.
#pragma once

#include "game/util/ScrollSprite.h"
#include "support/Driver.h"

namespace mirrowen::test {

// The rows on show in the open popup's list, from the first place down.
inline std::vector<Node*> listedRows(const Driver& game)
{
    std::vector<Node*> rows;
    for (const auto& row : dynamic_cast<ScrollSprite&>(*game.find("playerList")).items())
        if (row->visible())
            rows.push_back(row.get());
    return rows;
}

// A row's "place", "nick" or "points".
inline std::string textIn(const Node& row, std::string_view part)
{
    return std::string(row.childByName(part)->shownText());
}

} // namespace mirrowen::test
