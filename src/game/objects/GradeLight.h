// The turning rays and streaming stars behind a revealed card, centred on the origin. They are golden and white up to
// grade A; S, SS and SSS each have a colour of their own, and motes that swirl in.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Armature;
class ParticleEmitter;

class GradeLight : public Node {
public:
    GradeLight();

    void show(int gradeNum);
    void setRunning(bool running); // otherwise everything stands still

private:
    Armature& addLight(std::string_view skeleton);

    Armature& plainLight_;
    Armature& rareLight_;
    Ref<ParticleEmitter> stars_; // both or neither
    Ref<ParticleEmitter> motes_;
};

} // namespace mirrowen
