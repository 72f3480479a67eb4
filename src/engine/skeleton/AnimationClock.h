// The one clock that moves every armature. The active screen advances it once a frame; an armature off it freezes.
// It does not keep its armatures alive: one that is destroyed has left.
#pragma once

#include "engine/Geometry.h"
#include "platform/Owner.h"

#include <vector>

namespace mirrowen {

class Armature;

class AnimationClock {
public:
    static AnimationClock& shared();

    // Adding twice adds once. One that joins during an advance moves from the next advance on.
    void add(Armature& armature);
    void remove(Armature& armature);
    bool has(const Armature& armature) const;

    void advance(double seconds = kFrameSeconds);

private:
    AnimationClock() = default;

    std::vector<Ref<Armature>> armatures_; // leavers leave a gap, closed between advances
};

} // namespace mirrowen
