// AnimalAni: idling, walking, playing and dancing, one frame at a time.
#include "game/gameManager/AnimalData.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/AnimalAni.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/objects/farm/FarmRules.h"
#include "game/screens/InFarm.h"
#include "platform/Device.h"

#include <array>

namespace mirrowen {

namespace {

constexpr double SPEED = 2; // units a frame
constexpr double kSpeedSpread = 0.5;
constexpr double kWalkChance = 0.5;

// In frames.
constexpr int kShortestPause = 60;
constexpr int kNeedCheckPeriod = 60;
constexpr int kJoyAfterPlay = 60;

constexpr std::array<std::string_view, 4> kIdleActs{"ready0", "ready1", "ready2", "ready3"};
constexpr std::string_view kNap = "ready2";
constexpr std::array<std::string_view, 2> kGoldToyActs{"ready4", "ready5"};
constexpr std::array<std::string_view, 2> kFeedToyActs{"ready6", "ready7"};
constexpr std::string_view kKindThatAlternates = "ABS01"; // between its two ways with the feed toy

// The more animals, the longer each may pause, so that a full cage does not swarm.
int pauseSpread(int animals)
{
    if (animals <= 2)
        return 180;
    return animals <= 4 ? 270 : 360;
}

} // namespace

void AnimalAni::act()
{
    if (fever_ && !toyPlay_)
        return;
    ++counter_;
    if (toyPlay_)
        stepToyPlay();
    else if (good_)
        stepGood();
    else if (selected_)
        stepSelected();
    else
        stepFree();
}

void AnimalAni::stepToyPlay()
{
    if (counter_ < limit_)
        return;
    toyPlay_ = false;
    compNeedAct();
    playSound(Sounds::SOUND_POP_OPEN);
    if (fever_) {
        startFever();
        return;
    }
    refreshOverlays(true);
    counter_ = limit_ - kJoyAfterPlay;
    dropAnimal();
}

void AnimalAni::stepGood()
{
    if (counter_ >= limit_)
        defaultAni(true);
}

void AnimalAni::stepSelected()
{
    if (counter_ % kNeedCheckPeriod == 0)
        chkNeedAct();
    if (counter_ >= limit_)
        setActT();
}

void AnimalAni::stepFree()
{
    if (velocity_)
        setPosition(position() + *velocity_);
    if (counter_ >= limit_) {
        if (velocity_) {
            defaultAni(false);
            return;
        }
        if (rng().chance(kWalkChance) && !held_)
            moveRandPos();
        else
            playIdleAct();
    }
    if (counter_ % kNeedCheckPeriod == 0)
        chkNeedAct();
}

void AnimalAni::animationEnded(std::string_view name)
{
    if (toyPlay_) {
        playWithToy();
    } else if (fever_) {
        dance();
    } else if (name == "act") {
        defaultAni(true);
    } else {
        ani("d");
        returnEyes();
    }
}

void AnimalAni::holdStill(bool held)
{
    held_ = held;
    if (held && velocity_ && !toyPlay_ && !fever_ && !good_)
        defaultAni(false);
}

void AnimalAni::setActT()
{
    counter_ = 0;
    limit_ = kShortestPause + rng().below(pauseSpread(screen_.nowAnimalNum()));
}

void AnimalAni::defaultAni(bool restEyes)
{
    good_ = false;
    velocity_.reset();
    ani("d");
    setActT();
    if (restEyes)
        body_.restEyes();
}

void AnimalAni::moveRandPos()
{
    const double speed = SPEED + rng().between(-kSpeedSpread, kSpeedSpread);
    const Point way = FarmRules::randomFloorPoint(rng()) - position();
    const double distance = way.length();
    velocity_ = distance > 0 ? way * (speed / distance) : Point{};
    counter_ = 0;
    limit_ = static_cast<int>(std::ceil(distance / speed));

    body_.setScaleX(velocity_->x >= 0 ? -1 : 1);
    ani("move");
    returnEyes();
}

void AnimalAni::playIdleAct()
{
    const std::string_view name = kIdleActs[rng().below(kIdleActs.size())];
    ani(name);
    if (name != kNap)
        brightenEyes();
    else if (body_.eyesResting() || body_.eyes() == "good")
        body_.showEyes("sleep");
    setActT();
}

void AnimalAni::playWithToy()
{
    const auto& acts = need_ == NEED_GOLD_TOY ? kGoldToyActs : kFeedToyActs;
    const bool alternates =
        animal_->code == kKindThatAlternates && std::ranges::count(kFeedToyActs, body_.animation()) > 0;
    if (alternates)
        ani(body_.animation() == acts[0] ? acts[1] : acts[0]);
    else
        ani(acts[rng().below(acts.size())]);
    body_.restEyes();
}

// Toy play runs its course first.
void AnimalAni::startFever()
{
    fever_ = true;
    if (toyPlay_)
        return;
    velocity_.reset();
    dance();
    refreshOverlays(false);
}

void AnimalAni::dance()
{
    ani(baby_ ? "ready1" : "ready3");
    body_.showEyes("good");
}

void AnimalAni::endFever()
{
    fever_ = false;
    if (toyPlay_)
        return;
    ani("d");
    returnEyes();
    refreshOverlays(false);
}

} // namespace mirrowen
