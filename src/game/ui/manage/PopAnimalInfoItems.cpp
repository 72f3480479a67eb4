// What the management popup does with items: equipping, selling and upgrading. Also the buying of slots.
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/PopMsg.h"
#include "game/ui/manage/ManageHeader.h"
#include "game/views/AnimalAniView.h"
#include "game/views/TownObjView.h"

namespace mirrowen {

namespace {

// Runs the item side of the popup as requests and replies. Equipping, unequipping and selling
// check the selection and then send a request through ConnectMgr or open a message, without
// touching the records. afterSaveAnimalItem and afterSellItem change the records later, and both
// end in refreshAfterItemChange, which redraws the lists, the header and the buttons. Upgrading is
// left to another popup, and afterUpgItemInfo only redraws.
constexpr int kNoWearer = 0;
// Compared with >=, so an item of this very grade already gets the message for rare ones.
constexpr int kFirstRareGrade = Const::GRADE_NUM_S;

} // namespace

bool PopAnimalInfo::canWearItems(const AnimalPtr& animal)
{
    // Null gives false, so callers may pass an empty selection. The last baby level itself is
    // still too low.
    return animal && animal->lv() > AnimalRules::kLastBabyLevel;
}

bool PopAnimalInfo::wearsSelectedItem() const
{
    const AnimalPtr animal = rowAnimal();
    const ItemPtr item = gridItem();
    // The indexes are compared, with both pointers tested first.
    return animal && item && animal->item_idx() == item->idx;
}

void PopAnimalInfo::equip()
{
    if (!rowAnimal() || !gridItem() || wearsSelectedItem())
        return;
    // The level is tested before the wearer, so a baby gets its own message even when the item is
    // worn elsewhere.
    if (!canWearItems(rowAnimal()))
        PopMsg::getInstance().init("not_eqp_animal");
    else if (AnimalMgr::getInstance().chkEqpItem(gridItem()))
        PopMsg::getInstance().init("already_eqp_animal");
    else
        continueEqp();
}

void PopAnimalInfo::continueEqp()
{
    // The selection is read afresh and tested again, so this step doesn't depend on equip having
    // run just before.
    const AnimalPtr animal = rowAnimal();
    const ItemPtr item = gridItem();
    if (!animal || !item)
        return;
    const AnimalPtr wearer = AnimalMgr::getInstance().chkEqpItemAnimal(item);
    // The present wearer goes along with the request. If item 7 is on animal 3 and animal 5 is
    // selected, this sends 5, 7, 3; if nobody wears it, 5, 7, 0.
    ConnectMgr::getInstance().saveAnimalItem(animal->idx, item->idx, wearer ? wearer->idx : kNoWearer);
}

void PopAnimalInfo::unequip()
{
    if (const AnimalPtr animal = rowAnimal())
        ConnectMgr::getInstance().saveAnimalItem(animal->idx, AnimalData::kNoItem, kNoWearer);
}

// The reply decides, not the selection: after a re-sort the selected box shows another item than the button meant.
void PopAnimalInfo::afterSaveAnimalItem(int animalIdx, int itemIdx, int /*wearerIdx*/)
{
    const auto& animals = AnimalMgr::getInstance();
    const AnimalPtr animal = animals.getAnimalDataForIdx(animalIdx);
    if (!animal)
        return;
    // An index that finds no item counts as taking off: the animal gets kNoItem and the other
    // sound plays.
    const ItemPtr item = ItemMgr::getInstance().getItemDataAsIdx(itemIdx);
    // The old wearer loses the item before the animal gets it. Searching after setItemIdx could
    // find the new wearer and strip it again.
    if (const AnimalPtr wearer = animals.chkEqpItemAnimal(item)) {
        wearer->setItemIdx(AnimalData::kNoItem);
        redress(*wearer);
    }
    animal->setItemIdx(item ? item->idx : AnimalData::kNoItem);
    redress(*animal);
    playSound(item ? Sounds::SOUND_EQP : Sounds::SOUND_UNEQP);
    refreshAfterItemChange();
}

// Shows what the animal now wears on the screen behind the popup.
void PopAnimalInfo::redress(const AnimalData& animal) const
{
    // In town the whole cage is redrawn, if it has an object there. On other screens the animal's
    // own sprite changes its skin, if there is one.
    if (game_.getNowScreen() == ScreenKey::kTown) {
        if (const TownPtr cage = TownMgr::getInstance().getTownDataIdx(animal.farmIdx()); cage && cage->townObj)
            cage->townObj->init();
    } else if (const auto sprite = AnimalMgr::getInstance().getAnimalAniAsData(animal)) {
        sprite->changeAnimalSkin();
    }
}

void PopAnimalInfo::sellItem()
{
    const ItemPtr item = gridItem();
    if (!item)
        return;
    if (AnimalMgr::getInstance().chkEqpItem(item))
        PopMsg::getInstance().init("already_eqp_sell");
    else
        PopMsg::getInstance().init(item->gradeNum >= kFirstRareGrade ? "rare_sell_item" : "sell_item", item);
}

void PopAnimalInfo::actSellItem()
{
    if (const ItemPtr item = gridItem())
        ConnectMgr::getInstance().sellItem(*item);
}

void PopAnimalInfo::afterSellItem(int itemIdx)
{
    // The record goes before the refresh, or the grid would be filled with the sold item once
    // more.
    ItemMgr::getInstance().removeItemData(itemIdx);
    // The selection is a box, not an item. Kept, it would now select whatever item moves into that
    // box.
    botSelectBox_ = {};
    refreshAfterItemChange();
}

void PopAnimalInfo::upgradeItem()
{
    const ItemPtr item = gridItem();
    if (!item)
        return;
    if (item->lv() >= ItemMgr::ITEM_MAX_LEVEL)
        PopMsg::getInstance().init("item_max_level");
    else
        game_.showCustomPopup(Const::POPUP_UPG, item);
}

void PopAnimalInfo::afterUpgItemInfo()
{
    refreshAfterItemChange();
}

// The header shows the animal as it now is, with nothing to compare.
void PopAnimalInfo::refreshAfterItemChange()
{
    if (!visible())
        return;
    updateMidList();
    updateBotList();
    header_->showAnimalInfo(rowAnimal());
    updateBtn();
}

void PopAnimalInfo::expandSlot()
{
    const auto& data = DataMgr::getInstance();
    auto& message = PopMsg::getInstance();
    // slotCapacity follows the mode, so the limit is tested for the list that is open, as is the
    // slot level passed below.
    if (slotCapacity() >= InGameConst::SLOT_NUM_MAX)
        message.init("not_extend_slot");
    else if (mode_ == Mode::Animals)
        message.init("extend_slot", Const::INFO_ANIMAL, data.animalSlotLv());
    else
        message.init("extend_slot", Const::INFO_ITEM, data.itemSlotLv());
}

void PopAnimalInfo::afterUpgradeSlot()
{
    if (visible())
        updateBotList();
}

} // namespace mirrowen
