/*
 * Plays the lights and sounds of an upgrade over the popup, which decides when each part begins.
 * sendTrails() starts up to three flights, and each one calls strike() by itself on reaching the
 * target; celebrateLevel() is called separately for each level. The constructor leaves the trails
 * empty if the burst has no emitter, and that one condition keeps fly() and strike() from running
 * without particles. setRunning() clears every effect, and also puts the armatures on the shared
 * clock or takes them off it.
 */
#include "game/ui/upgrade/UpgradeEffects.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "game/main/Assets.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ListBox.h"

#include <algorithm>
#include <array>

namespace mirrowen {
namespace {

// For each trail, the point towards which it bends, from the target.
constexpr std::array<Point, 3> kBends{{{-330, 70}, {210, 170}, {340, 40}}};

constexpr double kTrailGap = 0.3;
constexpr double kFlightTime = 0.8;
constexpr double kBurstTime = 0.1;
// Added to one gap per trail. The last trail lands at 0.3 * (count - 1) + 0.8 s, so the level
// waits 0.8 s after the last strike, whatever the count.
constexpr double kPauseAfterTrails = 1.3;
constexpr double kPauseWithoutTrails = 0.3;

void playFromStart(Armature& armature)
{
    armature.setVisible(true);
    armature.play("a1");
}

} // namespace

UpgradeEffects::UpgradeEffects(Point firstMaterial, Point target)
    : firstMaterial_(firstMaterial), target_(target), impact_(addArmature("A_upgrade")),
      levelUp_(addArmature("levelupTxt"))
{
    setTouchable(false);
    speakTheLanguage(levelUp_, {"words"});
    burst_ = Assets::addEmitter(*this, Particles::UpgradeB, "eatPS0000");
    if (!burst_)
        return;
    burst_->setSource(target_);
    while (trails_.size() < kBends.size())
        trails_.push_back({Assets::addEmitter(*this, Particles::UpgradeA, "evolPS0000"), add()});
}

// Called from the constructor's initializer list, where it reads target_. That member must stay
// declared before impact_ and levelUp_, or it would be read before it is set.
Armature& UpgradeEffects::addArmature(std::string_view skeleton)
{
    auto& armature = place<Armature>({target_.x, target_.y}, AniMgr::getInstance().getCommonFactory(), skeleton);
    armature.setName(std::string(skeleton));
    return armature;
}

void UpgradeEffects::setRunning(bool running)
{
    for (Armature* armature : {&impact_, &levelUp_}) {
        armature->setVisible(false);
        if (running)
            AnimationClock::shared().add(*armature);
        else
            AnimationClock::shared().remove(*armature);
    }

    const auto reset = [running](ParticleEmitter& emitter) {
        emitter.stop();
        emitter.clear();
        emitter.setFrozen(!running);
    };
    if (burst_)
        reset(*burst_);
    for (const Trail& trail : trails_) {
        // A flight that went on would strike the target after everything had been cleared.
        trail.head->cancelTweens();
        reset(*trail.emitter);
    }
}

double UpgradeEffects::sendTrails(int materialCount)
{
    if (trails_.empty())
        return kPauseWithoutTrails;
    playSound(Sounds::SOUND_I_START);
    // Five materials still send three trails, and the answer is then 0.3 * 3 + 1.3 = 2.2 s.
    const int count = std::min(materialCount, static_cast<int>(trails_.size()));
    for (int index = 0; index < count; ++index)
        fly(index);
    return kTrailGap * count + kPauseAfterTrails;
}

void UpgradeEffects::fly(int index)
{
    // A copy, which the callbacks below keep until the flight is over.
    const Trail trail = trails_[index];
    trail.head->setPosition(firstMaterial_.x + index * ListBox::kSize, firstMaterial_.y);
    // Set before the emitter starts, since the source still lies where the last flight ended.
    trail.emitter->setSource(trail.head->position());
    trail.emitter->start();
    trail.head->tween(kFlightTime)
        .delay(kTrailGap * index)
        .bezier({target_ + kBends[index], target_})
        .ease(Ease::QuadIn)
        .onUpdate([trail] { trail.emitter->setSource(trail.head->position()); })
        .onComplete([this, trail] {
            trail.emitter->stop();
            strike();
        });
}

void UpgradeEffects::strike()
{
    burst_->start(kBurstTime);
    playFromStart(impact_);
    playSound(Sounds::SOUND_I_MID);
}

void UpgradeEffects::celebrateLevel()
{
    playFromStart(levelUp_);
    playSound(Sounds::SOUND_I_LEVELUP);
}

} // namespace mirrowen
