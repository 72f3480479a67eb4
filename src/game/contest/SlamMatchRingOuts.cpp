// Falling out of the ring, the next animal's entry, and the places at the end of the pushing match.
#include "game/contest/SlamMatch.h"
#include "game/util/QorUtil.h"

namespace mirrowen {

namespace {

constexpr int kSideA = 1;
constexpr int kSideB = 2;

constexpr int kKnockOutScore = 1000;
constexpr int kPoweredKnockOutScore = 1500;
constexpr int kSurvivorScore = 500;

constexpr double kReentryDelay = 0.6;
constexpr double kReentryClearance = 120;
constexpr std::array<Point, 4> REINIT_POS{{{0, 0}, {-80, -80}, {0, 100}, {80, -80}}};

} // namespace

void SlamMatch::ringOut(SlamAnimal& animal)
{
    animal.fallOut();
    const SlamAnimal& own = animals_[kOwnSide];
    // checkContact() notes each animal's latest partner in cmc, so a fall can score for the player
    // after a mere bump as well as after a slam.
    if (animal.cmc == &own)
        addScore(own.getPowerOn() ? kPoweredKnockOutScore : kKnockOutScore);

    AnimalList& team = teams_[animal.animalIdx];
    // Removes the fallen animal, so that the front is the next one by the time reenter() looks
    // there.
    team.erase(team.begin());
    if (team.empty())
        eliminate(animal);
    else
        delayedCall(*this, kReentryDelay, [this, &animal] { reenter(animal); });
}

void SlamMatch::eliminate(SlamAnimal& animal)
{
    // Places are given from the back: the first side out gets 3, and the next gets 2.
    animal.rank = nowRank_--;
    if (animal.own()) {
        // Nobody plays on without the player: the larger team that is left wins, and A wins a tie.
        const bool aLeads = teams_[kSideA].size() >= teams_[kSideB].size();
        // If the player goes out first with 2 animals left to A and 3 to B, B gets 1 and A gets 2.
        // A rival already out has an empty team, so it loses the comparison, and its place stands
        // because nowRank_ is then 1.
        animals_[aLeads ? kSideA : kSideB].rank = 1;
        if (nowRank_ == 2)
            animals_[aLeads ? kSideB : kSideA].rank = 2;
        animalsLeft_ = 0;
    } else if (nowRank_ == 1) {
        animals_[kOwnSide].rank = 1;
    } else {
        return;
    }
    phase_ = Phase::Over;
    // Two animals left give 1000 points. The places are settled before either signal goes out, so
    // listeners can read them.
    addScore(kSurvivorScore * animalsLeft_);
    ended.emit();
}

void SlamMatch::reenter(SlamAnimal& animal)
{
    if (animal.own())
        --animalsLeft_;
    animal.reinputAnimal(teams_[animal.animalIdx].front());
    animal.position = findClearPlace(animal);
    reentered.emit();
}

Point SlamMatch::findClearPlace(const SlamAnimal& animal) const
{
    auto places = REINIT_POS;
    QorUtil::shuffle(places);
    for (const Point place : places) {
        const auto crowds = [&](const SlamAnimal& other) {
            return &other != &animal && QorUtil::getDistance(place, other.position) < kReentryClearance;
        };
        if (std::ranges::none_of(animals_, crowds))
            return place;
    }
    // Reached when every place is crowded. One rival at the centre is enough, as the other places
    // are only 100 and about 113 away from it.
    return {};
}

} // namespace mirrowen
