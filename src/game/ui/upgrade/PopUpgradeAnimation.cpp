// From the server's reply to the next choice: the materials dissolve and fly into the item, whose level counts up.
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Game.h"
#include "game/objects/BarObj.h"
#include "game/objects/ItemBoxB.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/OrderObj.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/PopUpgrade.h"
#include "game/ui/upgrade/UpgradeEffects.h"
#include "game/util/ScrollSprite.h"
#include "platform/Device.h"

namespace mirrowen {
namespace {

constexpr double kCoverOpacity = 0.7;
constexpr double kDarkenTime = 0.3;
constexpr double kDissolveTime = 0.3;
constexpr double kDissolvedScale = 0.2;
// Counted from the start of a level's step. It must stay below kLevelStepTime, or the next step
// would start before the box shows this level.
constexpr double kBarFullAt = 0.8;
constexpr double kLevelStepTime = 1.1;
constexpr double kLastSlideTime = 0.9;
constexpr double kBrightenTime = 0.2;

} // namespace

// Sets up the whole show as delayed calls: the stage darkens until 0.3 s, the materials dissolve
// until 0.6 s, then the trails fly. With two materials sendTrails() asks for 1.9 s, so the level
// starts to rise at 2.5 s.
void PopUpgrade::startAnimation(int materialCount, int oldLv)
{
    // These two lie above the cover, and what the strip shows is no longer the player's to choose.
    strip_->destroy();
    strip_->setTouchable(false);
    orderObj_->hide();
    orderObj_->tween(kDarkenTime).alpha(0);

    cover_->setVisible(true);
    cover_->tween(kDarkenTime).alpha(kCoverOpacity);

    delayedCall(animation_, kDarkenTime, [this] { dissolveMaterials(); });
    // sendTrails() both launches the trails and answers how long to wait, so it can only be called
    // once the materials are gone, and the wait for the level is nested inside.
    delayedCall(animation_, kDarkenTime + kDissolveTime, [this, materialCount, oldLv] {
        delayedCall(animation_, effects_->sendTrails(materialCount), [this, oldLv] { stepLevel(oldLv); });
    });
}

void PopUpgrade::dissolveMaterials()
{
    for (const auto& box : boxes_)
        if (box->visible())
            box->tween(kDissolveTime).scale(kDissolvedScale).alpha(0);
}

void PopUpgrade::stepLevel(int shownLv)
{
    if (shownLv >= target_->lv()) {
        bar_->setBar(barFraction());
        delayedCall(animation_, kLastSlideTime, [this] { finishAnimation(); });
        return;
    }

    const int lv = shownLv + 1;
    const bool isTop = lv == ItemMgr::ITEM_MAX_LEVEL;
    bar_->setBar(1, BarObj::Move::LevelUp, isTop);
    delayedCall(animation_, kBarFullAt, [this, lv] {
        targetBox_->setLv(lv);
        effects_->celebrateLevel();
    });
    delayedCall(animation_, kLevelStepTime, [this, lv, isTop] {
        // At the top level the full bar is already the final state, so the last slide is left out.
        if (isTop)
            finishAnimation();
        else
            stepLevel(lv);
    });
}

void PopUpgrade::finishAnimation()
{
    cover_->tween(kBrightenTime).alpha(0).onComplete([this] { cover_->setVisible(false); });
    orderObj_->tween(kBrightenTime).alpha(1);
    startChoosing();
    game_.getCustomPopup<PopAnimalInfo>().afterUpgItemInfo();
}

void PopUpgrade::resetAnimation()
{
    // Drops the steps still waiting before the looks are restored, so that none of them goes on
    // with a show that was broken off.
    animation_.releaseOwned();
    cover_->cancelTweens();
    cover_->setAlpha(0);
    cover_->setVisible(false);
    orderObj_->cancelTweens();
    orderObj_->setAlpha(1);
}

} // namespace mirrowen
