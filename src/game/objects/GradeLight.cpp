/*
 * Shows one of two light skeletons, and colours two particle streams to match the grade. show()
 * picks the light and restarts the streams; setRunning() puts both lights on the shared animation
 * clock or takes them off, and freezes or thaws the emitters. The emitters may be absent, and then
 * the lights work alone.
 */
#include "game/objects/GradeLight.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "game/main/Assets.h"
#include "game/manager/AniMgr.h"

#include <array>

namespace mirrowen {
namespace {

struct Fade {
    ParticleColor start, finish;
};

// The stars thin out, their last component going from 0.8 to 0.3, while the motes build up from 0
// to 1.
struct RareLook {
    std::string_view pose;
    Fade stars, motes;
};

constexpr double kLightScale = 2;
constexpr Fade kPlainStars{{1, 1, 1, 1}, {1, 1, 1, 0.3}};
constexpr int kFirstRareGrade = 3;

// clang-format off
constexpr std::array<RareLook, 3> kRareLooks{{
    {"c1", {{0, 0.5, 1, 0.8}, {0, 0.5, 1, 0.3}}, {{0, 0.6, 1, 0}, {0, 0.6, 1, 1}}}, // S
    {"c2", {{1, 0.5, 1, 0.8}, {1, 0.5, 1, 0.3}}, {{1, 0.2, 1, 0}, {1, 0.2, 1, 1}}}, // SS
    {"c3", {{1, 1, 0.4, 0.8}, {1, 1, 0.4, 0.3}}, {{1, 1, 0.4, 0}, {1, 1, 0.4, 1}}}, // SSS
}};
// clang-format on

void startIn(ParticleEmitter& emitter, const Fade& colours)
{
    emitter.setColors(colours.start, colours.finish);
    emitter.start();
}

} // namespace

GradeLight::GradeLight()
    : plainLight_(addLight("A_light1")), rareLight_(addLight("A_light2")),
      stars_(Assets::addEmitter(*this, Particles::NewItem1, "starPS0000")),
      motes_(Assets::addEmitter(*this, Particles::NewItem2, "evolPS0000"))
{
    setTouchable(false);
}

Armature& GradeLight::addLight(std::string_view skeleton)
{
    auto& light = add<Armature>(AniMgr::getInstance().getCommonFactory(), skeleton);
    light.setName(std::string(skeleton));
    light.setScale(kLightScale);
    return light;
}

void GradeLight::show(int gradeNum)
{
    // Grade 3 takes entry 0, pose "c1", and grade 5 takes entry 2. From 6 on, at() throws, so a
    // further grade needs its own row in kRareLooks.
    const RareLook* rare = gradeNum >= kFirstRareGrade ? &kRareLooks.at(gradeNum - kFirstRareGrade) : nullptr;
    plainLight_.setVisible(!rare);
    rareLight_.setVisible(rare);
    (rare ? rareLight_ : plainLight_).play("a1");
    // The pose sits on the nested "light" armature, so holding it still there leaves "a1" playing
    // on the outer one.
    if (rare)
        rareLight_.childArmature("light").stopAt(rare->pose);

    if (!stars_)
        return;
    startIn(*stars_, rare ? rare->stars : kPlainStars);
    if (rare)
        startIn(*motes_, rare->motes);
    else
        motes_->stop();
}

void GradeLight::setRunning(bool running)
{
    // Both lights are switched, the hidden one too, so a later show() of the other kind needs no
    // new setRunning().
    for (Armature* light : {&plainLight_, &rareLight_}) {
        if (running)
            AnimationClock::shared().add(*light);
        else
            AnimationClock::shared().remove(*light);
    }
    for (const auto& emitter : {stars_, motes_})
        if (emitter)
            emitter->setFrozen(!running);
}

} // namespace mirrowen
