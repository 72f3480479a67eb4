#include "game/ui/Popup.h"

#include "game/main/Game.h"

namespace mirrowen {

namespace {

constexpr double kPauseBetweenPopups = 0.1; // lets the title screen draw its progress bar

} // namespace

void Popup::drawScreen()
{
    if (built()) {
        game_.callSubPopup();
        return;
    }
    ensureBuilt();
    game_.after(kPauseBetweenPopups, [&game = game_] { game.callSubPopup(); });
}

} // namespace mirrowen
