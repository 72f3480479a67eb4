/*
 * Builds the line-ups of a contest. The player's list becomes side 0, each opponent gets one
 * animal for every one of the player's, and chance may then fill the places up to the maximum.
 * Opponent animals are read from text, and text that cannot be used gives a random animal for the
 * average level instead.
 */
#include "game/contest/ContestTeams.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/tables/OutingRules.h"
#include "game/net/Messages.h"
#include "game/util/TextParse.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kBaseExtraChance = 0.1;
constexpr double kLevelsPerCertainty = 100;

enum Value { kKind, kLevel, kItem, kPower, kEnergy, kSpeed, kValueCount };

} // namespace

ContestTeams makeContestTeams(const AnimalList& own, const ContestOpponent& a, const ContestOpponent& b, int avgLv)
{
    ContestTeams teams{own};
    for (std::size_t turn = 0; turn < own.size(); ++turn) {
        // An opponent needs at least as many entries as the player has animals, since at() throws
        // past the end.
        teams[1].push_back(makeOpponentAnimal(a.animals.at(turn), avgLv));
        teams[2].push_back(makeOpponentAnimal(b.animals.at(turn), avgLv));
    }

    // With avgLv 30 this is 0.1 + 30 / 100 = 0.4, drawn separately for each free place. A miss
    // does not end the loop below.
    const double extraChance = kBaseExtraChance + avgLv / kLevelsPerCertainty;
    const auto reinforce = [&](AnimalList& team, const ContestOpponent& opponent) {
        for (auto size = std::ssize(own); size < OutingRules::kMaxLineUp; ++size)
            if (rng().chance(extraChance))
                team.push_back(makeOpponentAnimal(opponent.animals.front(), avgLv));
    };
    reinforce(teams[1], a);
    reinforce(teams[2], b);
    return teams;
}

AnimalPtr makeOpponentAnimal(std::string_view field, int avgLv)
{
    auto values = splitText(field, '|');
    // Short text is padded and long text cut to six values, so every index below is in range.
    // "cpu" arrives as a single value.
    values.resize(kValueCount);
    const int lv = parseInt(values[kLevel]);
    const Stats totals{parseInt(values[kPower]), parseInt(values[kEnergy]), parseInt(values[kSpeed])};
    // "cpu" has no level. A negative stat would have an animal run backwards, or start with no stamina to divide by.
    if (lv < 1 || totals.power < 0 || totals.energy < 0 || totals.speed < 0)
        return AnimalMgr::getRandAnimalData(avgLv);

    const std::string kind(AnimalRules::chkEnableAnimal(values[kKind]));
    auto animal = std::make_shared<AnimalData>(AnimalRow{.code = kind, .lv = lv});
    animal->setCpuStat(parseInt(values[kItem]), totals);
    return animal;
}

} // namespace mirrowen
