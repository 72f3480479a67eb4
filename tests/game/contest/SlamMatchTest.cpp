// The pushing match's rules, run without pictures.
#include "game/contest/SlamMatch.h"

#include "support/FakeDevice.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using Type = SlamItem::Type;

constexpr double kClose = 1e-6;

// Mass 90, stamina 1.5 and a push of 0.45.
AnimalPtr wrestler(int level = 20)
{
    return makeOpponentAnimal(fmt::format("ACH01|{}|0|500|400|500", level), level);
}

class SlamRules : public testing::Test {
protected:
    // A draw of a half aims dead centre, drops coins but no ruby, and holds the opponents' slams for 120 frames.
    SlamRules() { fake.random.always(0.5); }

    // Builds a new match in place of the former one, so it may be called repeatedly within a test.
    // Draws that should affect the start have to be set first. The places of one team all share a
    // single animal object.
    void begin(BySide<int> sizes = {1, 1, 1}, int level = 20, bool tutorial = false)
    {
        ContestTeams teams;
        for (int side = 0; side < kSides; ++side)
            teams[side].assign(sizes[side], wrestler(level));
        match.emplace(teams);
        match->start(tutorial);
    }

    SlamAnimal& side(int index) { return match->animal(index); }

    // Without the clock, so no delayed call comes.
    void step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            match->step();
    }

    // One frame in which two meet head-on at the centre, each at a speed of 1, with the third well away.
    void collide(int left, int right)
    {
        put(left, {-20, 0}, {1, 0});
        put(right, {20, 0}, {-1, 0});
        // The three indices add up to 3, so the one left over is 3 - left - right: for 0 and 1
        // that is 2.
        put(kSides - left - right, {0, 150});
        step();
    }

    void put(int index, Point at, Point velocity = {})
    {
        side(index).position = at;
        side(index).velocity = velocity;
    }

    // The frame run here takes the slam's opening kick. A collide that comes next therefore falls
    // among the double pushes, which is why slamming cases count 0.9 instead of 0.45.
    void startSlam()
    {
        side(0).requestSlam();
        step();
    }

    void throwOut(int index)
    {
        put(index, {400, 0});
        step();
    }

    // Counts what is lying in the ring and also what is still flying, since an item stops being
    // idle when it is thrown and not when it lands.
    int inUse(Type type)
    {
        const auto counts = [&](const SlamItem& item) { return item.type == type && !item.idle(); };
        return static_cast<int>(std::ranges::count_if(match->items(), counts));
    }

    FakeDevice fake;
    std::optional<SlamMatch> match;
};

TEST_F(SlamRules, AllDriveAtTheCentreAndThenAtTheNearestRival)
{
    begin();
    step();
    // It starts at -100 and is pushed by 0.45. The next frame keeps 0.9 of that speed and adds the
    // push again, 0.405 + 0.45 = 0.855, which gives -98.695.
    EXPECT_NEAR(side(0).position.y, -99.55, kClose);
    EXPECT_NEAR(match->camera().y, 409.955, kClose);
    step();
    EXPECT_NEAR(side(0).position.y, -98.695, kClose);
    EXPECT_EQ(side(0).t, 53);
    EXPECT_EQ(side(0).target, nullptr);

    put(0, {0, 0});
    put(1, {-110, 80});
    put(2, {110, 80});
    side(0).t = 1;
    step();
    EXPECT_EQ(side(0).target, &side(1)) << "of two equally near, the lower side";
    EXPECT_TRUE(side(0).facesLeft());
    EXPECT_EQ(side(0).t, 70);

    // A target that leaves play is dropped in the very next frame, and so is the start place once
    // a rival is back.
    side(1).moveFlag = side(2).moveFlag = false;
    step();
    EXPECT_EQ(side(0).target->position, (Point{0, -100})) << "alone, it goes to the nearest start place";
    side(2).moveFlag = true;
    step();
    EXPECT_EQ(side(0).target, &side(2));
}

// The points lie on both sides of the edges: corners near x = 245 on the axis and near (123, 184)
// above. At half that height, y = 92, the slanting edge is halfway between them, at 184, so 183 is
// inside and 185 is not. A regular hexagon of this width would reach to about 212 instead of 184.
TEST_F(SlamRules, TheRingIsASquashedHexagon)
{
    begin();
    for (const Point inside : {Point{244, 0}, {0, -184}, {-122, 184}, {183, 92}})
        EXPECT_TRUE(match->inRing(inside)) << inside.x << ", " << inside.y;
    for (const Point outside : {Point{246, 0}, {0, -185}, {-124, 184}, {185, 92}})
        EXPECT_FALSE(match->inRing(outside)) << outside.x << ", " << outside.y;
}

TEST_F(SlamRules, AHeadOnMeetingThrowsBothBackByTheirMasses)
{
    // Each moves by its speed after the bounce, u + 4.5 (u' - u) m' / (m + m'), and this frame's push.
    struct Case {
        std::string_view name;
        bool slams, powered;
        double rivalHasLost;
        double ownMoves, rivalMoves, rivalStamina;
        int score;
    };
    // In the first case 1 + 4.5 * (-2) * 90 / 180 = -3.5. A slam raises the mass by half: 1 - 9 *
    // 90 / 225 = -2.6 and -1 + 9 * 135 / 225 = 4.4. In the third the blow's 0.25 takes the rival's
    // last stamina before the bounce is worked out, so it already counts as 9 and flies at -1 + 9
    // * 135 / 144 = 7.4375.
    const Case cases[] = {
        {"90 on 90", false, false, 0, -3.5 + 0.45, 3.5 - 0.45, 1.48, 1},
        {"135 on 90", true, false, 0, -2.6 + 0.9, 4.4 - 0.45, 1.25, 100},
        {"135 on 9, exhausted by the blow", true, false, 1.25, 0.4375 + 0.9, 7.4375 - 0.225, 0, 100},
        {"600 on 90, a bump", false, true, 0, -0.173913 + 0.225, 6.826087 - 0.45, 1.48, 5},
        {"600 on 90, a slam", true, true, 0, -0.173913 + 0.3, 6.826087 - 0.45, 1.25, 300},
    };
    for (const Case& meeting : cases) {
        SCOPED_TRACE(meeting.name);
        begin();
        side(1).decStamina(meeting.rivalHasLost);
        if (meeting.powered)
            side(0).powerOn();
        if (meeting.slams)
            startSlam();
        collide(0, 1);
        EXPECT_NEAR(side(0).position.x + 20, meeting.ownMoves, kClose);
        EXPECT_NEAR(side(1).position.x - 20, meeting.rivalMoves, kClose);
        EXPECT_NEAR(side(1).staminaLeft() * 1.5, meeting.rivalStamina, kClose);
        // A bump costs both sides 0.02 of stamina, whereas a slam costs the one who slams nothing.
        EXPECT_EQ(side(0).staminaLeft() == 1, meeting.slams);
        EXPECT_EQ(match->outcome().score, meeting.score);
    }
}

// collide resets both speeds to 1 and -1, so after the second frame the sign of the left one's
// speed tells whether they bounced again. A bounce also clears the right one's target; without one
// it has chosen the left as its rival.
TEST_F(SlamRules, ASecondMeetingRunningBouncesOnlyIfAnotherCheckCameBetween)
{
    struct Case {
        int left, right;
        bool thirdInPlay, bounces;
    };
    for (const Case pair : {Case{0, 1, true, true}, {0, 1, false, false}, {1, 2, true, false}, {1, 2, false, true}}) {
        SCOPED_TRACE(fmt::format("{} and {}, the third in play: {}", pair.left, pair.right, pair.thirdInPlay));
        begin();
        side(kSides - pair.left - pair.right).moveFlag = pair.thirdInPlay;
        collide(pair.left, pair.right);
        collide(pair.left, pair.right);
        EXPECT_EQ(side(pair.left).velocity.x < 0, pair.bounces);
        EXPECT_EQ(side(pair.right).target, pair.bounces ? nullptr : &side(pair.left));
    }
}

TEST_F(SlamRules, ASlamIsAKickAndTwentyFourDoublePushes)
{
    // The player's animal slams on request and the opponent's by itself, after the 120 frames that
    // a draw of a half gives. Asking in frame 120 makes both follow the same pattern.
    for (const int index : {0, 1}) {
        SlamAnimal animal(wrestler(), index, {-100, 0});
        animal.init();
        std::vector<double> pushes;
        for (int frame = 1; frame <= 150; ++frame) {
            if (frame == 120 && animal.own())
                animal.requestSlam();
            // Zeroed before each frame, so what is left afterwards is that frame's push alone. The
            // animal stands left of the centre and drives at it, hence the push lies wholly in x.
            animal.velocity = {};
            animal.steer();
            pushes.push_back(std::round(animal.velocity.x / 0.45));
        }
        std::vector<double> expected(150, 1);
        // Index 119 is frame 120, the kick of four pushes. The 24 double ones fill indices 120 to
        // 143, and the last six frames are back to normal.
        expected[119] = 4;
        std::fill_n(expected.begin() + 120, 24, 2);
        EXPECT_EQ(pushes, expected);

        // The player's animal is held to a speed of 10, while an opponent's keeps its 30 and gains
        // the push.
        animal.velocity = {30, 0};
        animal.steer();
        EXPECT_NEAR(animal.velocity.x, animal.own() ? 10 : 30.45, kClose);
    }
}

TEST_F(SlamRules, StaminaPowerAndBoxesSetMassAndPush)
{
    SlamAnimal animal(wrestler(), kOwnSide, {});
    animal.init();
    const auto expect = [&](double mass, double push, std::string_view when) {
        EXPECT_NEAR(animal.m(), mass, kClose) << when;
        EXPECT_NEAR(animal.speed(), push, kClose) << when;
    };
    const auto openBox = [&](std::initializer_list<double> draws) {
        fake.random.script(draws);
        animal.eatItemEff(Type::Box);
    };

    // The bumps come at 0, 0.06 and 0.12 seconds. Only the first and third cost their 0.02, so 1.5
    // falls to 1.46.
    for (int bump = 0; bump < 3; ++bump) {
        animal.decStaminaNormal(0.02);
        fake.advance(0.06);
    }
    EXPECT_NEAR(animal.staminaLeft() * 1.5, 1.46, kClose) << "the second bump came too soon";

    // More than is left, so stamina stops at zero: the mass drops to a tenth and the push to a
    // half. Power hides this for 180 frames without curing it.
    animal.decStamina(2);
    expect(9, 0.225, "exhausted");
    animal.powerOn();
    for (int frame = 0; frame < 179; ++frame)
        animal.steer();
    expect(600, 0.15, "powered");
    animal.steer();
    expect(9, 0.225, "exhausted again");

    openBox({0.32});
    expect(90, 0.45, "refilled");
    // The first draw refills up to 0.32 and changes the speed from 0.33; the second speeds up at
    // 0.49 and slows down from 0.5. The slow-down comes two seconds after the speed-up, so 2.9
    // seconds later only its factor of 0.75 is left.
    openBox({0.33, 0.49});
    expect(90, 0.675, "sped up");
    fake.advance(2);
    openBox({0.33, 0.5});
    fake.advance(2.9);
    expect(90, 0.3375, "sped up and slowed down");
    fake.advance(0.2);
    expect(90, 0.45, "both worn off");
}

TEST_F(SlamRules, ACoinLandsOnItsWayDownAndLiesForEightHundredFrames)
{
    SlamItem coin(Type::Coin);
    fake.random.script({0, 0.75, 0}); // to land 30 higher up, thrown at (1, -7)
    coin.init({0, 0});
    int frames = 0;
    // Its fall speed grows by 0.4 a frame. It passes the landing height of -30 on the way up, in
    // frame 5 at -31, and must not stop there. Coming down it is at -31 again in frame 31 and at
    // -25.6 in frame 32, where it lands.
    for (; !coin.moveFlag; ++frames)
        coin.update();
    EXPECT_EQ(frames, 32);
    EXPECT_NEAR(coin.position.x, 32, kClose);
    EXPECT_NEAR(coin.position.y, -25.6, kClose);
    // Starts at 1 because the landing frame counts as the first of the 800.
    for (frames = 1; !coin.idle(); ++frames)
        coin.update();
    EXPECT_EQ(frames, 800);
}

TEST_F(SlamRules, SlamsDropCoinsByLevelAndAtMostFourRubies)
{
    struct Case {
        int level;
        double draw;
        int coins;
    };
    // A draw of 0.9 drops nothing. Below it, low and high draws try both ends of a level band: in
    // 31 to 40 a draw of 0.1 gives 2 coins and 0.89 gives 3.
    for (const Case drop : {Case{20, 0.89, 1},
                            {20, 0.9, 0},
                            {21, 0.89, 2},
                            {30, 0.1, 1},
                            {31, 0.1, 2},
                            {40, 0.89, 3},
                            {41, 0.1, 3},
                            {50, 0.89, 4},
                            {51, 0.89, 5}}) {
        fake.random.always(drop.draw);
        begin({1, 1, 1}, drop.level);
        startSlam();
        collide(0, 1);
        EXPECT_EQ(inUse(Type::Coin), drop.coins) << "level " << drop.level;
    }

    fake.random.always(0.01);
    for (const bool tutorial : {false, true}) {
        begin({1, 1, 1}, 60, tutorial);
        startSlam();
        // All ten hits fall within the double pushes of one slam, at 3 coins each. The coins are
        // 30 with or without rubies, so rubies come on top of them.
        for (int hit = 0; hit < 10; ++hit)
            collide(0, 1);
        EXPECT_EQ(inUse(Type::Coin), 30) << "more than were made at first";
        EXPECT_EQ(inUse(Type::Ruby), tutorial ? 0 : 4);
    }
}

TEST_F(SlamRules, BoxesComeOnScheduleAndOnlyThePlayersPickUpsCount)
{
    begin();
    // The animals are put back before each frame, since they would otherwise drive off. Standing
    // 60 apart they do not meet, and they are clear of where the box appears.
    const auto holdStill = [&](int untilFrame) {
        while (match->frame() < untilFrame) {
            for (int index = 0; index < kSides; ++index)
                put(index, {150, 60.0 * (index - 1)});
            step();
        }
    };
    holdStill(299);
    EXPECT_TRUE(match->box().idle());
    holdStill(300);
    EXPECT_NEAR(match->box().position.x, -100, kClose);
    EXPECT_FALSE(match->box().moveFlag);
    fake.advance(0.3);
    holdStill(1199);
    EXPECT_EQ(side(2).target, &match->box());
    fake.random.always(0.25);
    // The box nobody took is moved to a new place on the next schedule, and again cannot be taken
    // for its first 0.3 seconds.
    holdStill(1200);
    EXPECT_NEAR(match->box().position.y, 75, kClose);
    EXPECT_FALSE(match->box().moveFlag);
    fake.advance(0.3);

    const auto layAt = [&](std::size_t index, Point at) -> SlamItem& {
        SlamItem& item = match->items()[index];
        item.position = at;
        item.moveFlag = true;
        return item;
    };
    put(0, {0, 75});
    ASSERT_EQ(layAt(1, {0, 75}).type, Type::Ruby);
    layAt(10, {45, 75});
    const SlamItem& outOfReach = layAt(11, {-55, 75});
    // The rival's coin disappears like any other but adds nothing to the player's outcome. The one
    // 55 away from the player stays where it is.
    const SlamItem& rivals = layAt(12, side(1).position);
    step();
    EXPECT_TRUE(outOfReach.moveFlag);
    EXPECT_FALSE(rivals.moveFlag);
    EXPECT_EQ(match->outcome().score, 500);
    EXPECT_EQ(match->outcome().gold, 10);
    EXPECT_EQ(match->outcome().ruby, 1);
}

TEST_F(SlamRules, PlacesFollowTheOrderOfElimination)
{
    struct Case {
        BySide<int> sizes;
        std::vector<int> falls;
        BySide<int> places;
        int bonus;
    };
    // The match stops when the player's team is used up or both others are. Sides still standing
    // are ranked by the animals they have left, and the lower side goes first when these are
    // equal. In the last case one of three has fallen, so 2 * 500 = 1000 is paid.
    const Case cases[] = {
        {{1, 2, 2}, {0}, {3, 1, 2}, 0},
        {{1, 2, 2}, {1, 0}, {3, 2, 1}, 0},
        {{1, 1, 1}, {1, 0}, {2, 3, 1}, 0},
        {{2, 1, 1}, {0, 2, 0}, {2, 1, 3}, 0},
        {{3, 1, 2}, {2, 0, 2, 1}, {1, 2, 3}, 1000},
    };
    for (const Case& contest : cases) {
        begin(contest.sizes);
        for (const int index : contest.falls) {
            EXPECT_TRUE(match->playing());
            throwOut(index);
            // Lets the next animal of the team come in, so that the following fall hits one that
            // is in play.
            fake.advance(1);
        }
        EXPECT_FALSE(match->playing());
        EXPECT_EQ(match->outcome().places, contest.places);
        EXPECT_EQ(match->outcome().score, contest.bonus);
    }
}

TEST_F(SlamRules, KnockOutsGoToWhoeverTouchedLastAndTheNextAnimalComesInClear)
{
    begin({2, 2, 1});
    collide(0, 1);
    throwOut(1);
    EXPECT_EQ(match->outcome().score, 1 + 1000);

    put(0, {-50, -50});
    put(2, {0, 150});
    fake.advance(0.61);
    // The replacement is in place after 0.61 seconds but takes part only 0.3 seconds later.
    EXPECT_EQ(side(1).position, (Point{80, -80})) << "the only place with room";
    EXPECT_FALSE(side(1).moveFlag);
    fake.advance(0.3);
    EXPECT_TRUE(side(1).moveFlag);

    throwOut(2);
    EXPECT_EQ(match->outcome().score, 1001) << "it never met the player's animal";

    // The player's falls just before the last opponent, and still counts for the bonus.
    side(0).powerOn();
    throwOut(0);
    fake.advance(0.3);
    throwOut(1);
    EXPECT_EQ(match->outcome().score, 1001 + 1500 + 2 * 500);
    fake.advance(1);
    step(10);
    EXPECT_TRUE(side(0).moveFlag);
    EXPECT_FALSE(side(0).getPowerOn());
    EXPECT_EQ(side(0).velocity, Point{}) << "nobody is steered after the end";
}

TEST_F(SlamRules, MatchesOfEveryTeamSizeEndOnceWithThreePlaces)
{
    constexpr int kMatches = 270;
    constexpr int kMostFrames = 180 * 60;
    fake.random.always(std::nullopt);
    std::vector<int> seconds;
    for (int round = 0; round < kMatches; ++round) {
        // The three sizes count like digits in base three, so 27 rounds cover every combination
        // and 270 matches run each of them ten times.
        const BySide<int> sizes{1 + round % 3, 1 + round / 3 % 3, 1 + round / 9 % 3};
        ContestTeams teams;
        for (int index = 0; index < kSides; ++index)
            while (std::ssize(teams[index]) < sizes[index])
                teams[index].push_back(makeOpponentAnimal("cpu", 11 + round % 61));
        match.emplace(teams);
        int ends = 0;
        match->ended.connect(*match, [&] { ++ends; });
        match->start(false);

        // While the match runs, ends is 0 and the counter stands still. After the end it grows
        // with each frame, so 60 further frames are played in which a second ending would show up
        // in ends.
        for (int afterwards = 0; afterwards < 60 && match->frame() < kMostFrames; afterwards += ends) {
            if (round % 2 == 0 && match->frame() % 180 == 60)
                side(0).requestSlam();
            step();
            fake.advance(1.0 / 60);
        }
        EXPECT_EQ(ends, 1) << "round " << round;
        EXPECT_THAT(match->outcome().places, testing::UnorderedElementsAre(1, 2, 3)) << "round " << round;
        seconds.push_back(match->frame() / 60);
    }
    std::ranges::sort(seconds);
    // The middle value of the sorted lengths is checked, so a few very short or very long matches
    // do not upset the test.
    EXPECT_THAT(seconds[kMatches / 2], testing::AllOf(testing::Ge(6), testing::Le(30)));
}

} // namespace
} // namespace mirrowen::test
