// An actor of a scene, which steps it once a frame. Its position is the spot on the floor where it stands.
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class AniSprite : public Node {
public:
    virtual void act() {}

    // One that moves about is scaled for its depth in every frame.
    virtual bool roams() const { return false; }
};

} // namespace mirrowen
