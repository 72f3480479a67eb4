/*
 * Runs the race frame by frame and reports it through signals. step() takes the runners in side
 * order, and each one bounces, steers, moves, picks up and slows down before the next has its
 * turn, so a bounce can change the velocity of a runner still to come. Steering leads to relays
 * and to the finish, which ranks the runners and ends play. moveFlag_ stays set from start() on,
 * while playFlag_ is cleared at the end, so that the runners can still slide.
 */
#include "game/contest/run/RunRace.h"

#include "game/gameManager/AnimalData.h"
#include "platform/Device.h"

#include <numbers>

namespace mirrowen {

namespace {

constexpr double RATIO = 0.9;   // of its velocity that a runner keeps each frame
constexpr double kTooFast = 10; // on either axis: then it keeps only half
constexpr double kStandstill = 0.1;

constexpr double kWaypointReach = 80;
constexpr double kGoalReach = 40;
constexpr double kSmashReach = 2; // times the runner's size
constexpr double kPoweredCoinReach = 1.5;
constexpr double kHurdleStamina = 0.1;
constexpr int kRankingFrames = 10;

constexpr int kCoinPoints = 20;
constexpr int kPoweredCoinPoints = 40;
constexpr int kBoxPoints = 300;
constexpr int kSmashPoints = 500;
constexpr int kRelayPoints = 1000;
constexpr std::int64_t kParMillis = 70000;
constexpr double kPointsPerMilliSaved = 0.1;

int goldPerCoin(int avgLv)
{
    constexpr int kByTensOfLevels[] = {2, 2, 4, 5, 7, 9};
    // Level 37 gives 37 / 10 = 3 and so 5 gold; from level 50 on it is the last entry, 9.
    return kByTensOfLevels[std::min<std::size_t>(avgLv / 10, std::size(kByTensOfLevels) - 1)];
}

int averageLevel(const AnimalList& team)
{
    int sum = 0;
    for (const AnimalPtr& animal : team)
        sum += animal->lv();
    return sum / static_cast<int>(team.size());
}

Point forceTowardsTarget(const RunAnimal& runner)
{
    const Point away = runner.position - runner.target();
    // atan2 gives the way from the target to the runner, and half a turn less points back: at
    // (100, 0) with the target at (0, 0) the angle is -180 degrees, a push to the left.
    const double degrees = std::atan2(away.y, away.x) * 180 / std::numbers::pi - 180;
    const double angle = degrees * std::numbers::pi / 180;
    return {runner.speed() * std::cos(angle), runner.speed() * std::sin(angle)};
}

Point afterFriction(Point velocity)
{
    const auto fastestAxis = [](Point v) { return std::max(std::abs(v.x), std::abs(v.y)); };
    // (12, 3) is halved to (6, 1.5), while (9, 0) becomes (8.1, 0). With steer() adding 0.3 a
    // frame, a runner settles at a step of 3, where the tenth lost equals the push.
    const Point slowed = velocity * (fastestAxis(velocity) > kTooFast ? 0.5 : RATIO);
    return fastestAxis(slowed) < kStandstill ? Point{} : slowed;
}

} // namespace

// avgLv_ is read from teams_, since teams has been moved from, and before relays take animals out.
RunRace::RunRace(ContestTeams teams, int maxRuby)
    : teams_(std::move(teams)), avgLv_(averageLevel(teams_[kOwnSide])), course_(maxRuby)
{
    // The deque keeps each runner where it is as more are added, so the pointers in vRankAnimal_
    // stay good.
    for (int side = 0; side < kSides; ++side)
        vRankAnimal_.push_back(&vAnimal_.emplace_back(teams_[side].front(), side, course_));
}

void RunRace::start()
{
    for (RunAnimal& runner : vAnimal_)
        runner.init();
    moveFlag_ = playFlag_ = true;
    nTi_ = device().clock.runningMillis();
}

void RunRace::step()
{
    if (moveFlag_) {
        ++gTime_;
        for (RunAnimal& runner : vAnimal_) {
            bumpOthers(runner);
            meetHurdles(runner);
            steer(runner);
            runner.position = runner.position + runner.velocity;
            runner.move();
            pickUpCoins(runner);
            pickUpBoxes(runner);
            runner.velocity = afterFriction(runner.velocity);
        }
        if (gTime_ % kRankingFrames == 0)
            rankRunners();
    }
    for (RunItem& box : course_.vItem)
        box.update();
}

std::int64_t RunRace::elapsedMillis() const
{
    return device().clock.runningMillis() - nTi_;
}

ContestOutcome RunRace::outcome() const
{
    return {{vAnimal_[0].rank, vAnimal_[1].rank, vAnimal_[2].rank}, scoreNum_, upgold_, upruby_};
}

// Each pair is looked at once, and only a jump of the lower side spares it.
void RunRace::bumpOthers(RunAnimal& runner)
{
    if (!runner.moveFlag() || runner.jumpFlag() || runner.spurtFlag())
        return;
    for (int side = runner.animalIdx + 1; side < kSides; ++side) {
        RunAnimal& other = vAnimal_[side];
        const auto normal = other.moveFlag() ? closingNormal(runner, other) : std::nullopt;
        if (!normal)
            continue;
        if (runner.chkSound(RunAnimal::Contact::Bump))
            bumped.emit();
        bounce(runner, other, *normal);
    }
}

void RunRace::meetHurdles(RunAnimal& runner)
{
    if (runner.getPowerOn()) {
        smashHurdles(runner);
        return;
    }
    if (runner.bursting() || runner.jumpFlag())
        return;
    for (RunHurdle& hurdle : course_.vHurdle) {
        const auto normal = hurdle.moveFlag() ? closingNormal(runner, hurdle) : std::nullopt;
        if (!normal)
            continue;
        // Contact can last many frames, and this keeps it from costing stamina in each of them.
        if (runner.chkSound(RunAnimal::Contact::Hurdle)) {
            runner.decStaminaNormal(kHurdleStamina);
            hurdleHit.emit(runner, hurdle);
        }
        bounce(runner, hurdle, *normal);
    }
}

// Only the player's runner is ever powered.
void RunRace::smashHurdles(const RunAnimal& runner)
{
    for (RunHurdle& hurdle : course_.vHurdle) {
        if (hurdle.moveFlag() && runner.distanceTo(hurdle.position) <= kSmashReach * runner.si) {
            hurdle.destroyHurdle();
            incScore(kSmashPoints);
        }
    }
}

void RunRace::steer(RunAnimal& runner)
{
    if (!runner.moveFlag() || !playFlag_)
        return;
    const double distance = runner.distanceTo(runner.target());
    if (runner.spurtFlag()) {
        if (distance < kGoalReach)
            finish(runner);
    } else if (distance < kWaypointReach && runner.nextPath()) {
        changeAnimal(runner);
    }
    // Worked out after the target may have moved on, so the push already heads for the new one.
    runner.velocity = runner.velocity + forceTowardsTarget(runner);
    runner.countPowerDown();
    runner.facesLeft = runner.target().x <= runner.position.x;
}

void RunRace::pickUpCoins(const RunAnimal& runner)
{
    const bool powered = runner.getPowerOn();
    if (!runner.moveFlag() || !(runner.jumpFlag() || powered))
        return;
    const double reach = powered ? kPoweredCoinReach * runner.si : runner.si;
    for (RunItem& coin : course_.vGold) {
        if (!coin.moveFlag() || runner.distanceTo(coin.position) >= reach)
            continue;
        coin.eatItem();
        pickedUp.emit(runner);
        // Opponents eat coins too, which are then gone for the player, but bring no points or
        // gold.
        if (runner.animalIdx == kOwnSide) {
            upRubyGold(coin.type);
            incScore(powered ? kPoweredCoinPoints : kCoinPoints);
        }
    }
}

void RunRace::pickUpBoxes(RunAnimal& runner)
{
    if (!runner.moveFlag() || runner.jumpFlag())
        return;
    for (RunItem& box : course_.vItem) {
        if (!box.moveFlag() || runner.distanceTo(box.position) >= runner.si)
            continue;
        box.eatItem();
        pickedUp.emit(runner);
        if (runner.openBox() == BoxEffect::Ice)
            for (RunAnimal& other : vAnimal_)
                if (&other != &runner)
                    other.iceAct();
        if (runner.animalIdx == kOwnSide)
            incScore(kBoxPoints);
    }
}

void RunRace::changeAnimal(RunAnimal& runner)
{
    AnimalList& team = teams_[runner.animalIdx];
    // A team down to its last animal runs on with it, and front() below needs one to be left.
    if (team.size() <= 1)
        return;
    team.erase(team.begin());
    runner.reinputAnimal(team.front());
    if (runner.animalIdx == kOwnSide)
        incScore(kRelayPoints);
}

void RunRace::finish(RunAnimal& runner)
{
    runner.gotoGameover(true);
    // Counted before the runner is taken out: with three left 4 - 3 = 1, with two left 4 - 2 = 2.
    runner.rank = kSides + 1 - static_cast<int>(vRankAnimal_.size());
    std::erase(vRankAnimal_, &runner);
    if (runner.animalIdx == kOwnSide || vRankAnimal_.size() == 1) {
        // The rest get their final ranks first, since endPlay() looks at the player's and then
        // announces the end.
        rankRunners();
        endPlay();
    }
}

void RunRace::rankRunners()
{
    // Fewer coins to come counts first, and distance only breaks a tie: 12 coins and 70 away is
    // ahead of 13 coins and 5 away.
    std::ranges::sort(vRankAnimal_, {}, [](const RunAnimal* runner) {
        return std::pair(runner->getPathCnt(), runner->distanceTo(runner->target()));
    });
    // Finished runners keep their ranks, so with two left counting starts at 3 - 2 = 1 and gives 2
    // and 3.
    int place = kSides - static_cast<int>(vRankAnimal_.size());
    for (RunAnimal* runner : vRankAnimal_)
        runner->rank = ++place;
    ranked.emit();
}

void RunRace::endPlay()
{
    playFlag_ = false;
    for (RunAnimal& runner : vAnimal_)
        runner.gotoGameover(false);
    // 58005 ms saves 11995, worth 1199.5 and so 1199 points; at 70 seconds or more, or in last
    // place, there is none.
    const double bonus = std::floor(static_cast<double>(kParMillis - elapsedMillis()) * kPointsPerMilliSaved);
    if (vAnimal_[kOwnSide].rank != kSides && bonus > 0)
        incScore(static_cast<int>(bonus));
    ended.emit();
}

void RunRace::upRubyGold(RunItem::Type type)
{
    if (type == RunItem::TYPE_RUBY)
        ++upruby_;
    else
        upgold_ += goldPerCoin(avgLv_);
}

void RunRace::incScore(int points)
{
    scoreNum_ += points;
    scored.emit(scoreNum_);
}

} // namespace mirrowen
