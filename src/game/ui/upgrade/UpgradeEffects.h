// The lights of an item's upgrade: trails that curve from the materials into the item, the burst where each strikes,
// and the lettering of each new level. Without particles there are no trails, and so no bursts.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Armature;
class ParticleEmitter;

class UpgradeEffects : public Node {
public:
    // The middles of the strip's first box and of the item's box.
    UpgradeEffects(Point firstMaterial, Point target);

    // Either way, whatever was under way is gone.
    void setRunning(bool running);

    // One for each of the first three materials. Answers the seconds until the level may start to rise.
    double sendTrails(int materialCount);
    void celebrateLevel();

private:
    struct Trail {
        Ref<ParticleEmitter> emitter;
        Ref<Node> head; // flies the curve; the emitter's source follows it
    };

    Armature& addArmature(std::string_view skeleton);
    void fly(int index);
    void strike();

    Point firstMaterial_;
    Point target_;
    Armature& impact_;
    Armature& levelUp_;
    std::vector<Trail> trails_;
    Ref<ParticleEmitter> burst_;
};

} // namespace mirrowen
