// What happens when two animals of the pushing match run into each other.
#include "game/contest/SlamMatch.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kSlamCost = 0.25; // in stamina
constexpr double kBumpCost = 0.02;
constexpr int kSlamScore = 100;
constexpr int kPoweredSlamScore = 300;
constexpr int kBumpScore = 1;
constexpr int kPoweredBumpScore = 5;

constexpr double GOLD_PROB = 0.9;
constexpr double RUBY_PROB = 0.05;

struct CoinDrop {
    int aboveLevel;
    int least;
    int choices;
};

constexpr CoinDrop kCoinDrops[] = {
    {50, 3, 3},
    {40, 3, 2},
    {30, 2, 2},
    {20, 1, 2},
};

int drawCoinCount(int level)
{
    if (!rng().chance(GOLD_PROB))
        return 0;
    for (const CoinDrop& drop : kCoinDrops)
        if (level > drop.aboveLevel)
            return drop.least + rng().below(drop.choices);
    return 1;
}

void bounceApart(SlamAnimal& a, SlamAnimal& b, Point normal)
{
    ContestBody one = a.body();
    ContestBody other = b.body();
    bounce(one, other, normal);
    a.velocity = one.velocity;
    b.velocity = other.velocity;
    a.doubleHit = &b;
    b.doubleHit = &a;
}

} // namespace

bool SlamMatch::checkContact(SlamAnimal& a, SlamAnimal& b)
{
    const auto normal = closingNormal(a.body(), b.body());
    if (!normal) {
        a.doubleHit = nullptr;
        return false;
    }
    a.cmc = &b;
    b.cmc = &a;
    applyContact(a, b); // first, so that one whom the blow exhausts already bounces as a lightweight
    if (a.doubleHit == &b) {
        // They are locked together: no bounce, and both think again at their next step.
        a.doubleHit = b.doubleHit = nullptr;
        a.t = b.t = 1;
    } else {
        bounceApart(a, b, *normal);
    }
    return true;
}

void SlamMatch::applyContact(SlamAnimal& a, SlamAnimal& b)
{
    a.setRandPos();
    b.setRandPos();
    const Point between = (a.position + b.position) * 0.5;

    if (!a.slamming() && !b.slamming()) {
        knocked.emit(Knock::Bump, between);
        a.decStaminaNormal(kBumpCost);
        b.decStaminaNormal(kBumpCost);
        if (a.own())
            addScore(a.getPowerOn() ? kPoweredBumpScore : kBumpScore);
        return;
    }
    landSlam(a.slamming() ? a : b, between);
    if (a.slamming())
        b.decStamina(kSlamCost);
    if (b.slamming())
        a.decStamina(kSlamCost);
}

void SlamMatch::landSlam(const SlamAnimal& slammer, Point at)
{
    knocked.emit(slammer.getPowerOn() ? Knock::PoweredSlam : Knock::Slam, at);
    for (int coins = drawCoinCount(slammer.getLv()); coins > 0; --coins)
        launch(SlamItem::Type::Coin, at);
    // A ruby may still come at the cap, so a match has one more than that.
    if (rng().chance(RUBY_PROB) && totalRuby_ <= nowMaxRuby_) {
        launch(SlamItem::Type::Ruby, at);
        ++totalRuby_;
    }
    if (slammer.own()) {
        camera_.shake();
        addScore(slammer.getPowerOn() ? kPoweredSlamScore : kSlamScore);
    }
}

void SlamMatch::launch(SlamItem::Type type, Point from)
{
    for (SlamItem& item : items_) {
        if (item.type == type && item.idle()) {
            item.init(from);
            return;
        }
    }
    SlamItem& item = items_.emplace_back(type);
    itemAdded.emit(item);
    item.init(from);
}

} // namespace mirrowen
