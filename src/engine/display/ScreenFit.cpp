/*
 * Stretches stage units over the whole screen, each axis by its own factor, at construction and on
 * every resize.
 */
#include "engine/display/ScreenFit.h"

#include "engine/Engine.h"

namespace mirrowen {

ScreenFit::ScreenFit()
{
    fit();
    engine().resized.connect(fitting_, [this] { fit(); });
}

void ScreenFit::fit()
{
    const Size screen = engine().screenSize();
    setScaleX(screen.width / kStageWidth);
    setScaleY(screen.height / kStageHeight);
}

} // namespace mirrowen
