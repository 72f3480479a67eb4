// The running race's rules, run without pictures.
#include "game/contest/run/RunRace.h"

#include "support/FakeDevice.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::UnorderedElementsAre;

// The expected values below are rounded to six decimals, such as 9.857143 and 0.642857, so the
// tolerance has to be wider than that rounding.
constexpr double kClose = 1e-5;

// A jump of 35 frames, stamina 1.5, and an acceleration of 0.38 (0.4 for an opponent) unless its Speed is given.
AnimalPtr sprinter(int level = 20, int speed = 300)
{
    return makeOpponentAnimal(fmt::format("ACH01|{}|0|500|400|{}", level, speed), level);
}

class RaceRules : public testing::Test {
protected:
    // A draw of a half gives track 2, coins in lanes 1 and 2 by turns, no ruby, and an opponent's jump every 180
    // frames.
    RaceRules() { fake.random.always(0.5); }

    // Replaces any former race, so a test can call it in a loop and start afresh each time. Only
    // the player's team varies; both rivals have a single sprinter. Draws that shape the course
    // must be set before this call, because the course is laid when the race is built.
    void begin(AnimalList own = {sprinter()})
    {
        race.emplace(ContestTeams{std::move(own), {sprinter()}, {sprinter()}}, RunCourse::MAX_RUBY);
        race->start();
    }

    RunAnimal& side(int index) { return race->runner(index); }
    int score() const { return race->outcome().score; }

    // Without the clock, so no delayed call comes.
    void step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            race->step();
    }

    // Place and velocity are set before the frame runs, so whatever is checked afterwards already
    // contains one frame's move and one push towards the runner's target.
    void stepAt(int index, Point place, Point velocity = {})
    {
        side(index).position = place;
        side(index).velocity = velocity;
        step();
    }

    // Walks the path target by target up to the last stretch without running it, then spends one
    // frame on the runner's own start place, which is where the race ends for it.
    void finish(int index)
    {
        while (!side(index).spurtFlag())
            std::ignore = side(index).nextPath();
        stepAt(index, RunCourse::START_POS_ARR[index]);
    }

    FakeDevice fake;
    std::optional<RunRace> race;
};

TEST_F(RaceRules, TheCourseIsLaidDrawByDraw)
{
    const RunCourse course(RunCourse::MAX_RUBY);
    EXPECT_EQ(course.trackNum, 2);
    EXPECT_EQ(course.vGold[0].position, (Point{-137, 67}));
    EXPECT_EQ(course.vGold[1].position, (Point{-233, 63}));
    EXPECT_EQ(course.vGold[9].position, (Point{-588, 240}));
    EXPECT_EQ(course.vHurdle[0].position, (Point{-573, 241})) << "15 to the right of the tenth coin";
    EXPECT_EQ(course.vItem[0].position, (Point{-851, 372})) << "at the sixteenth, which opens the outer arc";

    // With every draw at 0 rubies turn up as often as they can, so the count shows the cap itself.
    fake.random.always(0);
    const auto rubies = [](int cap) {
        return std::ranges::count(RunCourse(cap).vGold, RunItem::TYPE_RUBY, &RunItem::type);
    };
    EXPECT_EQ(rubies(RunCourse::MAX_RUBY), 3);
    EXPECT_EQ(rubies(RunCourse::kNoRubies), 0);
}

TEST_F(RaceRules, EveryTrackClosesAndItsCoinsLeadForwards)
{
    for (int track = 0; track < kRunTracks; ++track) {
        const std::vector<RunSegment> segments = trackSegments(track);
        EXPECT_EQ(segments.back().position, (Point{224, -112}));
        EXPECT_EQ(std::ranges::count(segments, true, &RunSegment::relay), 2);
        // The gaps are measured from this point onwards, coin to coin and across the joints
        // between segments. The first segment is left out, and each coin's place is an offset from
        // its segment's position.
        Point last = {-87, 43};
        for (const RunSegment& segment : std::span(segments).subspan(1)) {
            for (const Point offset : segment.coinPlaces(1)) {
                EXPECT_LT((segment.position + offset - last).length(), 100) << "track " << track;
                last = segment.position + offset;
            }
        }
    }
}

TEST_F(RaceRules, ARunnersFirstSteps)
{
    begin();
    EXPECT_NEAR(side(1).speed(), 0.4, kClose);
    // The unit vector from the start at the origin to the first coin at (-137, 67), which is about
    // 152.5 away.
    const Point towardsFirstCoin{-0.898327, 0.439328};
    // Speeds are 0.38, then 0.9 * 0.38 + 0.38 = 0.722, then 0.9 * 0.722 + 0.38 = 1.0298; their
    // running sums are the three distances. Each frame also costs 0.002 of stamina, which leaves
    // 1.494 of 1.5.
    for (const double travelled : {0.38, 1.102, 2.1318}) { // each step is 0.9 of the last, and 0.38
        step();
        EXPECT_NEAR((side(0).position - towardsFirstCoin * travelled).length(), 0, kClose);
    }
    EXPECT_NEAR(side(0).staminaFraction(), 1.494 / 1.5, kClose);
}

TEST_F(RaceRules, RunnersBounceUnlessTheLowerSideIsInTheAir)
{
    begin();
    side(1).startJump();
    side(1).position = {1050, 0};
    stepAt(0, {1000, 0}, {3, 0});
    EXPECT_NEAR(side(0).distanceTo({1000 - 3.75, 0}), 0.38, kClose); // the bounce, and one push towards its coin
    EXPECT_NEAR(side(1).distanceTo({1050 + 6.75, 0}), 0.4, kClose);

    // Both are in the air now, while before only the higher side was. The lower side's jump is
    // what prevents the bounce, and it simply runs on by its speed of 3.
    side(0).startJump();
    side(1).position = {1050, 0};
    side(1).velocity = {};
    stepAt(0, {1000, 0}, {3, 0});
    EXPECT_NEAR(side(0).distanceTo({1003, 0}), 0.38, kClose);
}

TEST_F(RaceRules, AHurdleThrowsBackAndRemembersUntilPowerSmashesIt)
{
    begin();
    RunHurdle& hurdle = race->course().vHurdle[0];
    const Point touching = hurdle.position - Point{45, 0};
    stepAt(0, touching, {3, 0});
    // The numbers fit a hurdle 20 times as heavy as the runner: 3 - 4.5 * 3 * 20 / 21 = -9.857143,
    // and the hurdle leaves at 13.5 / 21 = 0.642857. It keeps that speed, so the second knock
    // closes at 3 - 0.642857 and throws the runner back by only 7.102041.
    EXPECT_NEAR(side(0).distanceTo(touching - Point{9.857143, 0}), 0.38, kClose);
    EXPECT_NEAR(hurdle.velocity.x, 0.642857, kClose);
    stepAt(0, touching, {3, 0});
    EXPECT_NEAR(side(0).distanceTo(touching - Point{7.102041, 0}), 0.38, kClose) << "it closed at only 2.357";
    EXPECT_NEAR(side(0).staminaFraction(), (1.5 - 0.1 - 0.004) / 1.5, kClose)
        << "the second knock was too soon to hurt";

    // With the coins gone, a change of score can come only from the hurdle. Power reaches it from
    // 100 away but not from 101, and the rival then runs through the same spot unhindered.
    for (RunItem& coin : race->course().vGold)
        coin.eatItem();
    side(0).powerOn();
    stepAt(0, hurdle.position - Point{101, 0});
    EXPECT_EQ(score(), 0);
    stepAt(0, hurdle.position - Point{100, 0});
    EXPECT_EQ(score(), 500);
    stepAt(1, touching, {3, 0});
    EXPECT_GT(side(1).velocity.x, 0);
    EXPECT_EQ(score(), 500);
}

TEST_F(RaceRules, CoinsNeedAJumpOrPowerAndPayByLevel)
{
    // The gold steps up by 2 between levels 19 and 20 and again between 39 and 40, while the score
    // per coin stays at 20. The first step on the coin, on foot, must leave it lying for the jump
    // that follows.
    for (const auto& [level, gold] : {std::pair{19, 2}, {20, 4}, {39, 5}, {40, 7}, {70, 9}}) {
        begin({sprinter(level)});
        const Point coin = race->course().vGold[0].position;
        stepAt(0, coin);
        EXPECT_EQ(score(), 0);
        side(0).startJump();
        stepAt(0, coin);
        EXPECT_EQ(score(), 20);
        EXPECT_EQ(race->outcome().gold, gold);
    }
    // This is still the last race of the loop, in the second frame of its jump. Power takes a coin
    // 70 away and doubles its 20 points to 40; the box is tried one frame later, well before the
    // 35 frames are over.
    side(0).powerOn();
    stepAt(0, race->course().vGold[1].position - Point{0, 70});
    EXPECT_EQ(score(), 20 + 40);
    stepAt(0, race->course().vItem[0].position);
    EXPECT_TRUE(race->course().vItem[0].moveFlag()) << "a box is not taken in the air";
}

TEST_F(RaceRules, StaminaPowerAndBoxesSetTheSpeed)
{
    begin();
    RunAnimal& own = side(0);
    own.decStaminaNormal(1.5);
    // An exhausted runner keeps 0.6 of its speed. Power replaces that factor with 1.5 rather than
    // multiplying it, and the exhaustion is back as soon as the power has been counted down.
    EXPECT_NEAR(own.speed(), 0.38 * 0.6, kClose);
    own.powerOn();
    EXPECT_NEAR(own.speed(), 0.38 * 1.5, kClose);
    for (int frame = 0; frame < RunAnimal::POWER_ACTIVE_T; ++frame)
        own.countPowerDown();
    EXPECT_NEAR(own.speed(), 0.38 * 0.6, kClose);

    // A refill uses one draw and a change of speed uses two, the second choosing between faster
    // and slower. The slow-down still holds after 2.9 seconds and ends at 3; the full 0.38
    // afterwards shows that the refill had worked.
    fake.random.script({0.1, 0.4, 0.4, 0.4, 0.6});
    EXPECT_EQ(own.openBox(), BoxEffect::Refill);
    EXPECT_EQ(own.openBox(), BoxEffect::SpeedUp);
    fake.advance(2);
    EXPECT_EQ(own.openBox(), BoxEffect::SlowDown);
    fake.advance(2.9);
    EXPECT_NEAR(own.speed(), 0.38 * 0.75, kClose);
    fake.advance(0.1);
    EXPECT_NEAR(own.speed(), 0.38, kClose);
}

TEST_F(RaceRules, TheLastRunnersBoxFreezesTheOthersAndComesBack)
{
    begin();
    const RunItem& box = race->course().vItem[0];
    side(0).startJump();
    side(2).rank = 3;
    stepAt(2, box.position);
    const Point frozenAt = side(0).position;
    // Moved away from the box, so that it does not take it again when it comes back. The clock
    // stands still here, so the freeze and the box's return are counted in frames.
    side(2).position = {};
    step(119);
    EXPECT_EQ(side(0).position, frozenAt);
    EXPECT_FALSE(side(1).moveFlag());
    EXPECT_TRUE(box.moveFlag());

    fake.advance(1);
    step(33);
    fake.advance(1);
    EXPECT_TRUE(side(0).jumpFlag()) << "frozen frames are not taken from its 35";
    // A jump ends in two stages: its last frame is used up here, and the landing follows as a
    // delayed call after kFallSeconds.
    step();
    fake.advance(RunAnimal::kFallSeconds);
    EXPECT_FALSE(side(0).jumpFlag());
}

TEST_F(RaceRules, ARelayBringsAFreshAnimalWithABurst)
{
    begin({sprinter(), sprinter(20, 600)});
    // One target short of the relay none of the calls may report a change. The step onto that
    // target then brings in the second animal, whose own speed is 0.48, and its burst of 1.5 is
    // still on after 43 more frames but gone after 44.
    for (std::size_t coin = 1; coin < race->course().changePos[0]; ++coin)
        ASSERT_FALSE(side(0).nextPath());
    stepAt(0, side(0).target());
    EXPECT_EQ(score(), 1000);
    step(43);
    EXPECT_NEAR(side(0).speed() / 0.48, 1.5, kClose);
    step();
    EXPECT_FALSE(side(0).bursting());
}

TEST_F(RaceRules, TheEndAndItsTimeBonus)
{
    struct Case {
        std::vector<int> finishers;
        double seconds;
        int place, bonus;
    };
    // The race is over once the player finishes or both rivals have. The bonuses fit 100 points
    // for each second under 70, as (70 - 45) * 100 = 2500, with none after that and none for third
    // place.
    for (const Case& run : {Case{{0}, 45, 1, 2500}, {{2, 0}, 60, 2, 1000}, {{0}, 71, 1, 0}, {{1, 2}, 45, 3, 0}}) {
        begin();
        fake.skip(run.seconds);
        for (const int finisher : run.finishers) {
            EXPECT_TRUE(race->playing());
            finish(finisher);
        }
        EXPECT_FALSE(race->playing());
        EXPECT_EQ(side(0).rank, run.place);
        EXPECT_EQ(score(), run.bonus);
    }
}

TEST_F(RaceRules, EveryRaceEndsWithThreePlaces)
{
    fake.random.always(std::nullopt);
    for (int round = 0; round < 3 * kRunTracks * kSides; ++round) {
        const int size = round / kRunTracks % kSides + 1;
        const int level = 1 + round * 2;
        SCOPED_TRACE(round);
        AnimalList own;
        for (int animal = 0; animal < size; ++animal)
            own.push_back(makeOpponentAnimal("cpu", level));
        const ContestTeams teams{own, AnimalList(size, makeOpponentAnimal("cpu", level)), {sprinter()}};
        // Scripted before the race is built, because the first draw picks the track. Each track is
        // run with each team size three times.
        fake.random.script({static_cast<double>(round % kRunTracks) / kRunTracks});
        race.emplace(teams, RunCourse::MAX_RUBY);
        race->start();
        // The limit of 90 seconds turns a race that does not end into a failed check instead of a
        // hanging test.
        while (race->playing() && race->frames() < 90 * kFramesPerSecond) {
            if (round % 2 == 0 && race->frames() % 120 == 0 && side(0).moveFlag())
                side(0).startJump();
            fake.skip(kFrameSeconds);
            step();
        }
        ASSERT_FALSE(race->playing());
        EXPECT_GT(race->elapsedMillis(), 15'000);
        step(3 * kFramesPerSecond);
        EXPECT_THAT(race->outcome().places, UnorderedElementsAre(1, 2, 3));
        // A side that is not third has reached the finish, so its last animal must be the one
        // running. The addresses can be compared because the teams share the animals with this
        // list.
        if (side(0).rank != kSides) {
            EXPECT_EQ(&side(0).animal(), own.back().get());
        }
    }
}

} // namespace
} // namespace mirrowen::test
