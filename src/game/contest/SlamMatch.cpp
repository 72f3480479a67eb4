/*
 * Advances the match by one frame at a time. Each side in turn has its contacts settled and is
 * then moved, after which come the camera, the box and the items. An animal in play steers towards
 * a target that it chooses anew from time to time, or drops out once it is beyond the edge. Once
 * the match is over steering stops, but the sliding and the picking up go on. Nothing moves until
 * start() has been called.
 */
#include "game/contest/SlamMatch.h"

#include "game/util/QorUtil.h"

#include <numbers>

namespace mirrowen {

namespace {

// Its corners point left and right, as in the picture "contestBg".
constexpr double kRingRadius = 245;
constexpr int kRingSides = 6;
constexpr double kRingSquash = 0.87;
constexpr BySide<Point> DEFAULT_POS{{{0, -100}, {-110, 80}, {110, 80}}};

constexpr double RATIO = 0.9; // of its velocity that an animal keeps each frame
constexpr double kStandstill = 0.1;
constexpr int kChoiceFrames = 60;
constexpr int kChoiceSpread = 20;

constexpr int kRubiesAtFirst = 5;
constexpr int kCoinsAtFirst = 20;
constexpr int MAX_RUBY = 3;
// The count of rubies made starts at 0 and is never <= -1, so slams in a tutorial throw out none.
constexpr int kNoRubies = -1;
constexpr int kGoldPerCoin = 10;

constexpr int boxFirst = 300;
constexpr int boxNum = 900;
constexpr double kBoxNearest = 50;
constexpr double kBoxFurthest = 150;
constexpr int kBoxScore = 500;

// The camera stops where the arena's picture would end.
constexpr Rect kCameraRange{-10, 315, 500, 170};

// The first of the nearest, or null.
template <class Objects, class Test>
const SlamObj* nearest(Point from, const Objects& objects, Test eligible)
{
    const SlamObj* best = nullptr;
    for (const SlamObj& object : objects)
        if (eligible(object) &&
            (!best || QorUtil::getDistance(from, object.position) < QorUtil::getDistance(from, best->position)))
            best = &object;
    return best;
}

} // namespace

// teams_ is declared before animals_, so the moved lists are already in place when each side's
// first animal is taken from them. An empty team makes at(0) throw.
SlamMatch::SlamMatch(ContestTeams teams)
    : teams_(std::move(teams)), startPlaces_{SlamObj(DEFAULT_POS[0]), SlamObj(DEFAULT_POS[1]), SlamObj(DEFAULT_POS[2])},
      animals_{SlamAnimal(teams_[0].at(0), 0, DEFAULT_POS[0]),
               SlamAnimal(teams_[1].at(0), 1, DEFAULT_POS[1], /*mirrored=*/true),
               SlamAnimal(teams_[2].at(0), 2, DEFAULT_POS[2])},
      hexagon_(kRingRadius, kRingSides), animalsLeft_(static_cast<int>(teams_[kOwnSide].size()))
{
    // The box has to be the first item, because box() returns the front. Later items are added at
    // the back of the deque, which leaves references to the existing ones valid.
    items_.emplace_back(SlamItem::Type::Box);
    for (int i = 0; i < kRubiesAtFirst + kCoinsAtFirst; ++i)
        items_.emplace_back(i < kRubiesAtFirst ? SlamItem::Type::Ruby : SlamItem::Type::Coin);
}

void SlamMatch::start(bool tutorial)
{
    nowMaxRuby_ = tutorial ? kNoRubies : MAX_RUBY;
    for (SlamAnimal& animal : animals_)
        animal.init();
    phase_ = Phase::Playing;
}

void SlamMatch::step()
{
    if (phase_ == Phase::AtRest)
        return;
    ++gTime_;
    for (SlamAnimal& animal : animals_)
        stepAnimal(animal);
    moveCamera();
    // The box comes at frames 300, 1200, 2100 and so on, as long as the match is being played.
    if (playing() && gTime_ % boxNum == boxFirst)
        placeBox();
    for (SlamItem& item : items_)
        item.update();
}

bool SlamMatch::inRing(Point point) const
{
    // Stretches the height back before testing against a regular hexagon: a point at y = 87 is
    // tested at y = 100.
    return hexagon_.encloses({point.x, point.y / kRingSquash});
}

ContestOutcome SlamMatch::outcome() const
{
    return {.places = {animals_[0].rank, animals_[1].rank, animals_[2].rank},
            .score = scoreNum_,
            .gold = upgold_,
            .ruby = upruby_};
}

void SlamMatch::stepAnimal(SlamAnimal& animal)
{
    // Looking only at higher sides meets each pair once a frame: 0 with 1, 0 with 2, then 1 with
    // 2.
    for (int side = animal.animalIdx + 1; side < kSides; ++side) {
        SlamAnimal& other = animals_[side];
        if (!other.moveFlag)
            continue;
        // The last side makes no checks of its own, so the one before it does its forgetting.
        if (!animal.moveFlag || (!checkContact(animal, other) && !animal.own()))
            other.doubleHit = nullptr;
    }
    move(animal);
}

void SlamMatch::move(SlamAnimal& animal)
{
    if (animal.moveFlag && playing())
        steer(animal);
    animal.position = animal.position + animal.velocity;
    // Asked again because steer() may just have dropped the animal out of the ring.
    if (animal.moveFlag)
        pickUp(animal);
    animal.velocity = animal.velocity * RATIO;
    // Decay alone would never quite stop an animal. Left to slide at 1 a frame, it is below 0.1
    // after 22 frames and is stopped here. Both directions must be slow, or neither is cleared.
    if (std::abs(animal.velocity.x) < kStandstill && std::abs(animal.velocity.y) < kStandstill)
        animal.velocity = {};
}

void SlamMatch::steer(SlamAnimal& animal)
{
    // Tests the place reached in the last frame, before this frame's movement is added.
    if (!inRing(animal.position)) {
        ringOut(animal);
        return;
    }
    // The countdown runs first, whatever the target is doing. Setting t to 1, as a locked contact
    // does, therefore forces a new choice at the next step. A target that goes out of play is
    // dropped at once.
    if (--animal.t == 0 || (animal.target && !animal.target->moveFlag)) {
        animal.t = kChoiceFrames + rng().below(kChoiceSpread);
        animal.target = &chooseTarget(animal);
    }
    animal.steer();
}

const SlamObj& SlamMatch::chooseTarget(const SlamAnimal& animal)
{
    // A box in play draws every animal, ahead of any rival. With neither box nor rival, the animal
    // heads for the nearest starting place, so there is always a target to return.
    if (box().moveFlag)
        return box();
    const auto isRival = [&](const SlamObj& other) { return other.moveFlag && &other != &animal; };
    if (const SlamObj* rival = nearest(animal.position, animals_, isRival))
        return *rival;
    return *nearest(animal.position, startPlaces_, [](const SlamObj&) { return true; });
}

void SlamMatch::pickUp(SlamAnimal& animal)
{
    for (SlamItem& item : items_) {
        if (!item.moveFlag || QorUtil::getDistance(animal.position, item.position) >= SlamAnimal::si)
            continue;
        item.eatItem();
        animal.eatItemEff(item.type);
        // Rivals use up items too, but only the player's finds are counted.
        if (animal.own())
            upRubyGold(item.type);
    }
}

void SlamMatch::upRubyGold(SlamItem::Type type)
{
    if (type == SlamItem::Type::Ruby)
        ++upruby_;
    else if (type == SlamItem::Type::Coin)
        upgold_ += kGoldPerCoin;
    else
        addScore(kBoxScore);
}

void SlamMatch::moveCamera()
{
    const Point wanted = camera_.follow(ringOnStage_, animals_[kOwnSide].position, rng());
    // Keeps the ring's centre between -10 and 490 across and between 315 and 485 down. The clamped
    // point is what the next follow() starts from.
    ringOnStage_ = {std::clamp(wanted.x, kCameraRange.x, kCameraRange.right()),
                    std::clamp(wanted.y, kCameraRange.y, kCameraRange.bottom())};
}

void SlamMatch::placeBox()
{
    const double angle = rng().between(0, 360) * std::numbers::pi / 180;
    const double distance = rng().between(kBoxNearest, kBoxFurthest);
    // A box still lying from the last round is cleared away before the same object is placed
    // again.
    box().destroy();
    box().init(Point{std::cos(angle), std::sin(angle)} * distance);
}

void SlamMatch::addScore(int points)
{
    // The sum changes before the signal goes out, because listeners read it back through
    // outcome().
    scoreNum_ += points;
    scored.emit();
}

} // namespace mirrowen
