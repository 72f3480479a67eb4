/*
 * Supplies the parts that both town screens build on. A derived screen calls addMap() while it
 * builds its contents, and animateMap() once a frame from then on. The rewards form a small ring
 * that showPlusItem() reuses in turn.
 */
#include "game/screens/TownScreen.h"

#include "engine/display/Button.h"
#include "engine/skeleton/AnimationClock.h"
#include "game/gameManager/FriMgr.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/PlusItemNum.h"
#include "game/objects/town/TownMapSp.h"

namespace mirrowen {

namespace {

constexpr Placement kFriendButton{6, 68};

} // namespace

void TownScreen::addMap()
{
    townMapSp_ = place<TownMapSp>({MAP_SX, MAP_SY}, game_, *this);
    townMapSp_->setName("townMap");
    // Added after the map, so that the rewards are drawn over it.
    for (auto& reward : vPlusItemNumObj_)
        reward = add<PlusItemNum>(PlusItemNum::TYPE_TOWN);
}

void TownScreen::addFriendButton()
{
    auto& friBtn = place<Button>(kFriendButton, langFrame(Assets::getTown(), "friBtn"));
    friBtn.setName("friendButton");
    friBtn.onTriggered(*this, [] { FriMgr::getInstance().goRandFri(); });
}

void TownScreen::animateMap()
{
    townMapSp_->enterHandler();
    // The clock is shared, so a second call in the same frame would make its animations run too
    // fast.
    AnimationClock::shared().advance();
}

void TownScreen::showPlusItem(int icon, std::int64_t amount, double x, double y)
{
    if (!built())
        return;
    vPlusItemNumObj_[plusItemIdx_]->setData(icon, amount, x, y);
    // After the fifth slot comes the first again, (4 + 1) % 5 = 0, so a sixth reward takes over
    // the oldest one's node.
    plusItemIdx_ = (plusItemIdx_ + 1) % vPlusItemNumObj_.size();
    playSound(Sounds::SOUND_COIN_MAKE);
}

void TownScreen::zoomOut()
{
    if (townMapSp_)
        townMapSp_->zoomTown(kTravelScale);
}

} // namespace mirrowen
