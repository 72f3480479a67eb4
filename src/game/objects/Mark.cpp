/*
 * Looks up a numbered frame in the atlas on each show().
 */
#include "game/objects/Mark.h"

#include "engine/render/Atlas.h"

#include <fmt/core.h>

namespace mirrowen {

Mark::Mark(const Atlas& atlas, std::string_view stem) : atlas_(atlas), stem_(stem)
{
    setTouchable(false);
    hide();
}

void Mark::show(int number)
{
    setFrame(atlas_.frame(stem_, number));
    // Frames may differ in size, so the fit and the pivot are renewed to keep the picture centred.
    refit();
    alignPivot();
    setVisible(true);
}

void Mark::showIf(bool shown, int number)
{
    if (shown)
        show(number);
    else
        hide();
}

void Mark::showIfDrawn(int number)
{
    // Number -1 is looked up as "itemObj-001".
    showIf(atlas_.has(fmt::format("{}{:04}", stem_, number)), number);
}

} // namespace mirrowen
