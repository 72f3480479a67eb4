#include "bench/Benchmarks.h"
#include "bench/Scenes.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Game.h"
#include "game/views/RevealKey.h"
#include "support/Driver.h"

#include <algorithm>

namespace mirrowen::test {

// Over the town, the grandest card with both of its emitters in full flow.
void benchmarkReveal(Report& report, Driver& game)
{
    const ItemPtr best = std::ranges::max(ItemMgr::getInstance().getItemDataAll(), {}, &ItemData::gradeNum);
    game.game().showCustomPopup(RevealKey::NEW_ITEM_RUBY1, ItemList{best});
    game.awaitControl("revealOk");
    game.wait(1);
    measureScene(report, "reveal", game);
    game.click("revealOk");
}

} // namespace mirrowen::test
