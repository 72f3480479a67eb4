// The three sides of a contest: who plays for each, how the opponents are picked, and how it all came out.
#pragma once

#include "game/gameManager/Records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mirrowen {

struct ContestOpponent;

// Side 0 is the player's, 1 is opponent A's and 2 is opponent B's.
inline constexpr int kSides = 3;
inline constexpr int kOwnSide = 0;

template <class T>
using BySide = std::array<T, kSides>;

// The front of a list is the animal in play.
using ContestTeams = BySide<AnimalList>;

struct ContestOwner {
    std::string nick;
    std::string thumb; // empty without a photo
};

struct ContestOutcome {
    BySide<int> places{}; // 1 to 3, each once
    int score = 0;
    std::int64_t gold = 0; // picked up in play
    std::int64_t ruby = 0;
};

// Opponents field as many animals as the player, and by chance more, the likelier the higher `avgLv` is.
ContestTeams makeContestTeams(const AnimalList& own, const ContestOpponent& a, const ContestOpponent& b, int avgLv);

// From "kind|level|item|power|energy|speed". Any text that is not of that form gives a computer's animal.
AnimalPtr makeOpponentAnimal(std::string_view field, int avgLv);

} // namespace mirrowen
