// The flashes of hard knocks: a few clips in a layer of the game's, used in turn.
#pragma once

#include "engine/Geometry.h"
#include "platform/Owner.h"

#include <array>

namespace mirrowen {

class Clip;
class Node;

class HitSparks {
public:
    void addTo(Node& layer);
    void play(Point at);

private:
    std::array<Ref<Clip>, 5> sparks_;
    std::size_t next_ = 0;
};

} // namespace mirrowen
