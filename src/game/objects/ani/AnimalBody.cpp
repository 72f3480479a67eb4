/*
 * Builds an animal from its kind's skeleton pack and keeps its look in step with its tier. The
 * constructor loads the pack and adds an item picture for adults; dress() then sets clothes, nose,
 * item and resting eyes. Those eyes are remembered in restingEyes_, so that a passing expression,
 * set directly or by an animation's label, can be undone with restEyes().
 */
#include "game/objects/ani/AnimalBody.h"

#include "engine/display/Image.h"
#include "engine/skeleton/AnimationClock.h"
#include "game/gameManager/tables/AnimalKind.h"
#include "game/main/Assets.h"
#include "game/manager/AniMgr.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr int kBodyBones = 25;
constexpr int kGlowingNoseSkin = 6; // of the kinds that have such a nose

// Runs inside the base class's argument, because the pack must be loaded before Armature can be
// built from it.
const SkeletonFactory& factoryWith(std::string_view code)
{
    AniMgr::getInstance().addTempAnimal(code);
    return AniMgr::getInstance().getTempFactory();
}

} // namespace

// Only the catalogue's kinds have packs, so an unknown code throws before the catalogue is asked.
AnimalBody::AnimalBody(std::string_view code, Age age, Nose nose)
    : Armature(factoryWith(code), fmt::format("{}{}", code, age == Age::Baby ? "_M" : "")),
      kind_(*findAnimalKind(code)), face_(childArmature("face")), nose_(nose)
{
    setTouchable(false);
    for (const std::string_view overlay : {"arrow", "dust", "select"})
        bone(overlay).setAlpha(0);

    if (age == Age::Adult) {
        item_ = bone("item").attach<Image>();
        item_->setScale(kind_.con_scale);
        // The catalogue's position is in unscaled units, so it takes the same factor as the
        // picture: 40 at a scale of 0.5 becomes 20.
        item_->setPosition(kind_.eqp_pos_x * kind_.con_scale, kind_.eqp_pos_y * kind_.con_scale);
    }
    AnimationClock::shared().add(*this);
}

void AnimalBody::dress(int skin, int itemcode)
{
    // Kinds differ in their parts, so numbers from 0 to 24 without a bone or a child armature are
    // passed over.
    for (int number = 0; number < kBodyBones; ++number)
        if (const Bone* part = findBone(fmt::format("body{}", number)); part && part->childArmature())
            part->childArmature()->stopAt(fmt::format("i{}", skin));
    if (Bone* nose = face_.findBone("nose"); nose && nose_ == Nose::ByTier)
        nose->setAlpha(skin == kGlowingNoseSkin ? 1 : 0);
    wear(itemcode);

    // Must be stored before restEyes(), which reads it.
    restingEyes_ = fmt::format("e{}", skin);
    restEyes();
}

// The code may come from another player's game, and name an item that we have no picture of.
void AnimalBody::wear(int itemcode)
{
    if (!item_)
        return;
    const Atlas& atlas = Assets::getAnimalAddonC();
    // Codes count from 1 and pictures from 0, so code 12 takes "animalEqp0011".
    const std::string picture = fmt::format("animalEqp{:04}", itemcode - 1);
    item_->setVisible(itemcode > 0 && atlas.has(picture));
    if (item_->visible()) {
        item_->setFrame(atlas.frame(picture));
        item_->refit();
    }
}

void AnimalBody::showEyes(std::string_view state)
{
    if (state == "eat")
        face_.play(state);
    else
        face_.stopAt(state);
}

void AnimalBody::restEyes()
{
    showEyes(restingEyes_);
}

// With an empty `usual`, "eye_d" falls through to restEyes(). Other labels are ignored.
void AnimalBody::followEyeLabels(std::function<void()> usual)
{
    labelReached.connect(*this, [this, usual = std::move(usual)](const std::string& label, const std::string&) {
        if (label == "eye_sleep")
            showEyes("sleep");
        else if (label == "eye_good")
            showEyes("good");
        else if (label == "eye_d" && usual)
            usual();
        else if (label == "eye_d")
            restEyes();
    });
}

} // namespace mirrowen
