// All that is seen of one side's animal in either game: its dressed body, its bar and label, and the effects of
// what it picks up. It knows no rules. It stands on its origin, starts in "d" at kScale, and takes no touches.
#pragma once

#include "engine/display/Node.h"
#include "game/contest/BoxEffect.h"
#include "game/main/AssetEmbeds_1x.h"

namespace mirrowen {

class AnimalBody;
class AnimalData;
class Armature;
class Clip;
class ContestBarObj;
class ParticleEmitter;

class ContestFigure : public Node {
public:
    static constexpr double kScale = 0.7;

    ContestFigure(const AnimalData& animal, int side, std::string nick);

    // The team's next animal: clothes, item, resting eyes and label. Another kind gets a new body, to be told ani().
    void makeAnimal(const AnimalData& animal);

    AnimalBody& body() const { return *body_; } // for the eyes and the animation's speed
    Node& lift() const { return lift_; }        // the first child, which holds the body: raise it for a jump or a drop
    ContestBarObj& bar() const { return bar_; }

    void ani(std::string_view name); // at the normal speed
    void changeDir(bool faceLeft);

    // The pointer over the player's own animal. flashArrow() shows it and lets it fade 3 s later.
    void showArrow();
    void flashArrow();

    // Good eyes and full size, or back again.
    void showPowered(bool powered);

    void playPickUp();

    // The label, the particles and the animation's speed; and their end, when the rules say so.
    void showBoxEffect(BoxEffect effect);
    void endBoxEffect();
    void stopActive(); // the same, but the label stays

private:
    void addEffects();
    Ref<ParticleEmitter> addEmitter(Particles settings, std::string_view frame, double y);

    const bool own_;
    const std::string nick_;
    Node& lift_;
    ContestBarObj& bar_;
    Ref<AnimalBody> body_;
    Ref<Clip> boxLabel_;
    Ref<ParticleEmitter> slowDown_; // all three are empty under a software renderer
    Ref<ParticleEmitter> speedUp_;
    Ref<ParticleEmitter> energy_;
    Ref<Armature> pickUp_;
};

} // namespace mirrowen
