// What the management popup does with animals: putting in, taking out, selling, locking, and the tutorial's move.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ItemBoxS.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/PopMsg.h"
#include "game/ui/manage/ManageHeader.h"
#include "game/views/TownObjView.h"

namespace mirrowen {

namespace {

// Checks the selection and then sends a move through ConnectMgr, opens a message, or changes the
// animal's record on the spot. putIn and takeOut only send the request and leave the lists as they
// are. afterChangeAnimal and afterSellAnimalInfo rebuild the view from the model, so the model
// must already be changed when they run. The tutorial's move does both halves itself, without a
// request.
void warn()
{
    SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

} // namespace

bool PopAnimalInfo::canPutIn() const
{
    // topAnimalCnt_ is counted by updateMidList, so the answer is only as fresh as the last call
    // of that. A cage that holds 3 and has 3 residents fails, since 3 < 3 is false.
    const AnimalPtr animal = gridAnimal();
    return animal && animal->area == nowFarm_->area() && topAnimalCnt_ < TownMgr::getMaxFarmAnimalCnt(nowFarm_->lv());
}

void PopAnimalInfo::putIn()
{
    if (canPutIn())
        ConnectMgr::getInstance().saveFarmAnimal(gridAnimal()->idx, nowFarm_->idx, CageMove::In);
    else
        warn();
}

void PopAnimalInfo::takeOut()
{
    // Storage counts as one more place with its own index, so taking out is the same request as
    // putting in, with another destination.
    if (const AnimalPtr animal = rowAnimal())
        ConnectMgr::getInstance().saveFarmAnimal(animal->idx, AnimalData::kStorage, CageMove::Out);
    else
        warn();
}

// The selection follows the animal.
void PopAnimalInfo::afterChangeAnimal(const AnimalPtr& animal, CageMove dir)
{
    if (!visible())
        return;
    // Both lists are refilled first, because boxShowing searches the boxes for the animal and
    // would otherwise find its old place.
    updateMidList();
    updateBotList();
    topSelectBox_ = boxShowing(vAnimalObj_, animal);
    botSelectBox_ = boxShowing(vBotItemObj_, animal);
    // If neither list shows the animal, the first cage box takes the selection.
    if (!topSelectBox_ && !botSelectBox_)
        topSelectBox_ = vAnimalObj_.front();
    updateTopInfo();
    playSound(dir == CageMove::In ? Sounds::SOUND_EQP : Sounds::SOUND_UNEQP);
}

void PopAnimalInfo::sellAnimal()
{
    const AnimalPtr& animal = header_->nowAnimalData();
    if (!animal)
        return;
    auto& message = PopMsg::getInstance();
    // The lock is tested before the count, so a locked last animal gets the message about the
    // lock.
    if (animal->favF)
        message.init("sell_animal_fav");
    else if (AnimalMgr::getInstance().getAnimalNum() <= 1)
        message.init("sell_animal_last");
    else
        message.init("sell_animal", animal);
}

// The list closes up under the selection.
void PopAnimalInfo::afterSellAnimalInfo()
{
    if (!visible())
        return;
    updateMidList();
    updateBotList();
    updateTopInfo();
}

void PopAnimalInfo::toggleLock()
{
    const Box box = selectedAnimalBox();
    if (!box)
        return;
    AnimalData& animal = *box->getAnimalData();
    animal.favF = !animal.favF;
    playSound(animal.favF ? Sounds::SOUND_EQP : Sounds::SOUND_UNEQP);
    box->setFav(animal.favF);
    updateBtn();
    // The save follows the change of favF; earlier, it would store the old state.
    SaveMgr::getInstance().saveAnimalLoacal();
}

void PopAnimalInfo::actTuto1()
{
    if (!visible())
        return;
    // With two stored animals this picks box 1, with a single one box 0.
    const Box& box = vBotItemObj_[vBotItemObj_[1]->getAnimalData() ? 1 : 0];
    if (const AnimalPtr& animal = box->getAnimalData())
        animal->newF = false; // ahead of the selection, which would save it
    selectInGrid(*box);
}

void PopAnimalInfo::actTuto2()
{
    const AnimalPtr animal = gridAnimal();
    if (!animal)
        return;
    // afterChangeAnimal finds the residents by their farm index, so the index has to be set before
    // it.
    animal->setFarmIdx(nowFarm_->idx);
    afterChangeAnimal(animal, CageMove::In);
    if (nowFarm_->townObj)
        nowFarm_->townObj->init();
}

} // namespace mirrowen
