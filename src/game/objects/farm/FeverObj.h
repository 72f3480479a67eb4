// The fever's overlay: its title, then lights and stars. While it shows it takes every touch on the cage screen, and
// puts a spark wherever one has hit the angel.
#pragma once

#include "engine/display/Node.h"

#include <array>

namespace mirrowen {

class Armature;
class Clip;
class ParticleEmitter;

class FeverObj : public Node {
public:
    FeverObj(); // it starts hidden

    void init();
    void destroy();

private:
    void showLights();
    void strike(Point at);

    Ref<Armature> title_;
    Ref<Armature> light_;
    Ref<ParticleEmitter> stars_;
    std::array<Ref<Clip>, 3> sparks_;
    std::size_t colIdx_ = 0; // the spark to use next
};

} // namespace mirrowen
