/*
 * Checks how opponents' records become teams sized to the player's line-up, and how odd records
 * still give usable animals.
 */
#include "game/contest/ContestTeams.h"

#include "game/gameManager/AnimalData.h"
#include "game/net/Messages.h"
#include "support/FakeDevice.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using Levels = std::vector<int>;

// Each record below has its own level, so the levels tell which record an animal came from.
Levels levelsOf(const AnimalList& team)
{
    Levels levels;
    for (const AnimalPtr& animal : team)
        levels.push_back(animal->lv());
    return levels;
}

TEST(ContestTeams, OpponentsMatchTheLineUpAndGainAnimalsByChanceInOrder)
{
    FakeDevice device;
    const ContestOpponent a{.animals = {"ACH01|21|1|9|9|9", "ACH01|22|1|9|9|9", "ACH01|23|1|9|9|9"}};
    const ContestOpponent b{.animals = {"ACH02|31|1|9|9|9", "ACH02|32|1|9|9|9", "ACH02|33|1|9|9|9"}};
    const AnimalPtr own = makeOpponentAnimal("ABH01|11|0|1|1|1", 11);

    // At level 11 the chance is 0.21.
    device.random.script({0.2, 0.2, 0.22, 0.2});
    ContestTeams teams = makeContestTeams({own}, a, b, 11);
    EXPECT_EQ(levelsOf(teams[1]), (Levels{21, 21, 21}));
    EXPECT_EQ(levelsOf(teams[2]), (Levels{31, 31}));
    // A repeated record gives a second animal, not another pointer to the first.
    EXPECT_NE(teams[1][0], teams[1][1]);

    device.random.script({0.22, 0.2});
    teams = makeContestTeams({own, own}, a, b, 11);
    EXPECT_EQ(levelsOf(teams[1]), (Levels{21, 22}));
    EXPECT_EQ(levelsOf(teams[2]), (Levels{31, 32, 31}));

    teams = makeContestTeams({own, own, own}, a, b, 80);
    EXPECT_EQ(levelsOf(teams[1]), (Levels{21, 22, 23}));
    EXPECT_EQ(levelsOf(teams[2]), (Levels{31, 32, 33}));
    // The full line-up drew nothing: four draws came from the first call and two from the second.
    EXPECT_EQ(device.random.drawCount(), 6);
}

TEST(ContestTeams, AnOddOpponentIsMadePlayable)
{
    FakeDevice device;
    const AnimalPtr plain = makeOpponentAnimal("ASL01|90|7|500|400|300", 30);
    EXPECT_EQ(plain->lv(), 80);
    EXPECT_EQ(plain->itemcode(), 7);
    EXPECT_EQ(plain->getTotalStatus(), (Stats{500, 400, 300}));

    const AnimalPtr stranger = makeOpponentAnimal("ACX99|90|4000|500|x", 30);
    // An unknown code is replaced by one of grade C, whose level stops at 70, not 80; the
    // unreadable and the absent stat become 0.
    EXPECT_NE(stranger->code, "ACX99");
    EXPECT_EQ(stranger->grade, "C");
    EXPECT_EQ(stranger->lv(), 70);
    EXPECT_EQ(stranger->itemcode(), AnimalData::kNoItem);
    EXPECT_EQ(stranger->getTotalStatus(), (Stats{500, 0, 0}));

    // A negative level or stat discards the whole record: the last one's level 12 gives way to one
    // within 10 of the given 50.
    for (const auto* unreadable : {"cpu", "", "ACH01", "|||||", "ACH01|-3|1|9|9|9", "ACH01|12|1|9|-800|9"}) {
        const AnimalPtr computers = makeOpponentAnimal(unreadable, 50);
        EXPECT_NEAR(computers->lv(), 50, 10) << unreadable;
        EXPECT_GT(computers->getTotalStatus().energy, 0) << unreadable;
    }
}

} // namespace
} // namespace mirrowen::test
