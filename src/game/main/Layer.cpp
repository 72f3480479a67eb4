/*
 * Builds a layer's contents at most once until they are released; setting the flag before
 * buildContents() makes a nested ensureBuilt() do nothing.
 */
#include "game/main/Layer.h"

#include <utility>

namespace mirrowen {

void Layer::ensureBuilt()
{
    if (!std::exchange(built_, true))
        buildContents();
}

void Layer::releaseContents()
{
    setVisible(false);
    built_ = false;
    releaseOwned();
    removeChildren();
}

} // namespace mirrowen
