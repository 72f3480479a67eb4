// AnimalMgr: the registry of the cage screen's sprites, and the selection among them.
#include "game/gameManager/AnimalMgr.h"
#include "game/views/AnimalAniView.h"
#include "game/views/InFarmView.h"
#include "game/views/Views.h"

#include <utility>

namespace mirrowen {
namespace {

// Takes its own copy of the list, because a sprite may leave the registry in answer to the call.
template <class Act>
void forEachLive(std::vector<AnimalMgr::Sprite> sprites, Act act) // NOLINT(performance-unnecessary-value-param)
{
    for (const auto& sprite : sprites)
        if (sprite)
            act(*sprite);
}

} // namespace

// The handle must not be empty. The skin is set before the move, which gives the handle away.
void AnimalMgr::makeFarmAnimalAni(Sprite built)
{
    built->changeAnimalSkin();
    sprites_.push_back(std::move(built));
}

void AnimalMgr::removeFarmAnimalAni(Sprite sprite, bool destroy)
{
    // Deselecting comes first, while the sprite still exists to end its selection animation and be
    // dropped.
    if (sprite == selected_)
        selectFarmAnimal({});
    std::erase(sprites_, sprite);
    if (destroy && sprite)
        sprite->destroy();
}

void AnimalMgr::resetFarmAnimalAni()
{
    // Unlike removeFarmAnimalAni, this leaves the panel alone and plays nothing on the selected
    // sprite. The registry is emptied before the first destroy, so a call back into it finds no
    // sprite that is about to go.
    selected_.reset();
    forEachLive(std::exchange(sprites_, {}), [](AnimalAniView& sprite) { sprite.destroy(); });
}

// Empty handles are left out, so callers can use each result without a test; sprites_ itself keeps
// them.
std::vector<AnimalMgr::Sprite> AnimalMgr::getFarmAnimalAni() const
{
    auto live = sprites_;
    std::erase(live, Sprite{});
    return live;
}

// Matches by idx and not by address, so a copy of the data finds the sprite too. The result is
// empty when the animal has no sprite here.
AnimalMgr::Sprite AnimalMgr::getAnimalAniAsData(const AnimalData& animal) const
{
    for (const auto& sprite : sprites_)
        if (sprite && sprite->getAnimalData()->idx == animal.idx)
            return sprite;
    return {};
}

// An empty sprite clears the selection and puts the panel into ROOM_MODE.
void AnimalMgr::selectFarmAnimal(Sprite sprite)
{
    if (sprite == selected_)
        return;
    if (selected_) {
        selected_->setSelectAni(false);
        selected_->dropAnimal();
    }
    selected_ = sprite;
    if (sprite)
        sprite->setSelectAni(true);
    if (auto* farm = views().inFarm.get()) {
        farm->setStatusMode(sprite ? InFarmView::ANIMAL_MODE : InFarmView::ROOM_MODE);
        farm->updateRoomStatus();
    }
}

int AnimalMgr::getFarmAvgLv() const
{
    const auto live = getFarmAnimalAni();
    int sum = 0;
    for (const auto& sprite : live)
        sum += sprite->getAnimalData()->lv();
    // Whole-number division drops the fraction: levels 3, 4 and 6 give 13 / 3 = 4. With no sprites
    // the result is 0, which avoids a division by zero.
    return live.empty() ? 0 : sum / static_cast<int>(live.size());
}

void AnimalMgr::showMyAnimalLevel(bool shown) const
{
    forEachLive(sprites_, [shown](AnimalAniView& sprite) { sprite.showLevelUi(shown); });
}

void AnimalMgr::updateMyAnimalLevel() const
{
    forEachLive(sprites_, [](AnimalAniView& sprite) { sprite.updateLevelUI(false); });
}

void AnimalMgr::chkInitAct() const
{
    forEachLive(sprites_, [](AnimalAniView& sprite) { sprite.chkInitAct(); });
}

void AnimalMgr::startFever() const
{
    forEachLive(sprites_, [](AnimalAniView& sprite) { sprite.startFever(); });
}

void AnimalMgr::endFever() const
{
    forEachLive(sprites_, [](AnimalAniView& sprite) { sprite.endFever(); });
}

// Each sprite under the point reacts, so one touch can clean several that overlap.
bool AnimalMgr::chkHitClean(double stageX, double stageY) const
{
    bool hit = false;
    forEachLive(sprites_, [&](AnimalAniView& sprite) {
        if (sprite.chkHit(stageX, stageY)) {
            sprite.cleanAct();
            hit = true;
        }
    });
    return hit;
}

bool AnimalMgr::chkHitNeedObj(double stageX, double stageY, int tool, Sprite only) const
{
    bool served = false;
    forEachLive(only ? std::vector{only} : sprites_, [&](AnimalAniView& sprite) {
        // Once a sprite is hit and accepts the tool, the short circuit keeps the rest from being
        // asked. One that is hit but refuses lets the next one try.
        served = served || (sprite.chkHit(stageX, stageY) && sprite.dropNeedObjAct(tool));
    });
    return served;
}

} // namespace mirrowen
