// Bringing the management popup's lists, header and buttons into line with the model and the selection.
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/objects/ItemBoxS.h"
#include "game/ui/PopAnimalInfo.h"
#include "game/ui/manage/ManageHeader.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

// The first `capacity` boxes show the entries and then nothing, and the others are locked.
template <class Entry, class Show>
void fill(const std::vector<Ref<ItemBoxS>>& boxes, const std::vector<Entry>& entries, int capacity, Show show)
{
    for (int i = 0; i < std::ssize(boxes); ++i) {
        // With 4 entries and a capacity of 10, boxes 0 to 3 show entries, 4 to 9 are handed null,
        // and from 10 on they are only locked. Entries beyond the capacity are not shown.
        boxes[i]->setLock(i >= capacity);
        if (i < capacity)
            show(*boxes[i], i < std::ssize(entries) ? entries[i] : nullptr);
    }
}

void showAnimal(ItemBoxS& box, const AnimalPtr& animal)
{
    box.initAnimal(animal);
}

// The second picture of a pair is the dull one.
void setLit(Button& button, std::string_view stem, bool lit)
{
    // Only the picture changes. A dull button still takes taps, so its action has to check for
    // itself whether it may run.
    button.setFrame(Assets::getPopup1().frame(stem, lit ? 0 : 1));
}

} // namespace

void PopAnimalInfo::updateMidList()
{
    const AnimalList residents = AnimalMgr::getInstance().getFarmAnimalData(nowFarm_->idx);
    // canPutIn compares this count with the cage's limit, so the list must be refreshed before the
    // buttons are.
    topAnimalCnt_ = static_cast<int>(residents.size());
    fill(vAnimalObj_, residents, TownMgr::getMaxFarmAnimalCnt(nowFarm_->lv()), showAnimal);
    updateChkBoxes();
}

void PopAnimalInfo::updateBotList()
{
    if (mode_ == Mode::Animals)
        fillGridWithAnimals();
    else
        fillGridWithItems();
    // This follows the filling, because updateBotListBg reads the locks, the contents and
    // tempActiveSlotCnt_, which are set there.
    updateChkBoxes();
    updateBotListBg();
    updateSlotNum();
}

void PopAnimalInfo::fillGridWithAnimals()
{
    const auto& animals = AnimalMgr::getInstance();
    AnimalList stored = animals.getFarmAnimalData(AnimalData::kStorage);
    // Caged animals take up slots too, though the grid doesn't show them. With 20 slots, 12 stored
    // and 5 caged, 15 slots are left for storage: boxes 12 to 14 are free and 15 to 19 are marked
    // as in use.
    const int caged = animals.getAnimalNum() - static_cast<int>(stored.size());
    tempActiveSlotCnt_ = slotCapacity() - caged;
    fill(vBotItemObj_, AnimalMgr::setOrder(stored, order_), slotCapacity(), showAnimal);
}

void PopAnimalInfo::fillGridWithItems()
{
    fill(vBotItemObj_, ItemMgr::setOrder(ItemMgr::getInstance().getItemDataAll(), order_), slotCapacity(),
         [](ItemBoxS& box, const ItemPtr& item) { box.initItem(item); });
}

// The backgrounds, and with them the marks of taken slots and of worn items.
void PopAnimalInfo::updateBotListBg()
{
    // The order of the tests matters: a lock wins over a taken slot, and that wins over the match
    // with the cage's area.
    const auto backgroundOf = [this](const ItemBoxS& box, int index) {
        if (box.getLock())
            return ItemBoxS::BG_LOCKED;
        // Applies to animals alone, since tempActiveSlotCnt_ isn't renewed when the grid fills
        // with items.
        if (mode_ == Mode::Animals && index >= tempActiveSlotCnt_)
            return ItemBoxS::BG_IN_USE;
        const bool suitsCage = box.getAnimalData() && box.getAreaStr() == nowFarm_->area();
        return suitsCage ? ItemBoxS::BG_SELECTED : ItemBoxS::BG_NORMAL;
    };
    const AnimalPtr selected = rowAnimal();
    for (int index = 0; const Box& box : vBotItemObj_) {
        // The index goes up here, once per box, so a way to skip a box must not bypass this line.
        box->updateBg(backgroundOf(*box, index++));
        box->chkEqp(selected); // also highlights the item that it wears
    }
}

void PopAnimalInfo::updateChkBoxes()
{
    // Boxes are compared as references, not by content, and an empty selection matches none.
    for (const Box& box : vAnimalObj_)
        box->showChkBox(box == topSelectBox_);
    for (const Box& box : vBotItemObj_)
        box->showChkBox(box == botSelectBox_, mode_ == Mode::Animals ? 0 : 1);
}

// Everything that follows from the selection.
void PopAnimalInfo::updateTopInfo()
{
    const Box box = selectedAnimalBox();
    const AnimalPtr animal = box ? box->getAnimalData() : nullptr;
    // An item is tried on only if the animal could wear it; otherwise the header gets null and has
    // nothing to compare.
    header_->showAnimalInfo(animal, canWearItems(animal) ? gridItem() : nullptr);
    // Storage is the place only for an animal picked in the grid. With no selection at all the
    // header falls back to the cage.
    if (mode_ == Mode::Animals && botSelectBox_)
        header_->showStorage();
    else
        header_->showCage(*nowFarm_);
    updateChkBoxes();
    // The marks of worn items depend on the animal selected in the row, so a new selection changes
    // the grid even though its contents stay.
    updateBotListBg();
    updateBtn();
}

void PopAnimalInfo::updateBtn()
{
    const bool animals = mode_ == Mode::Animals;
    setLit(*animalControls_.tab, "animalBoxBtn", animals);
    setLit(*itemControls_.tab, "itemBoxBtn", !animals);
    animalControls_.group->setVisible(animals);
    itemControls_.group->setVisible(!animals);
    if (animals)
        updateAnimalButtons();
    else
        updateItemButtons();

    const Box box = selectedAnimalBox();
    header_->lockButton().setVisible(static_cast<bool>(box));
    // The box is tested first, as without one there is no animal to read. The hidden button then
    // simply gets the dull picture.
    setLit(header_->lockButton(), "animalLockBtn", box && box->getAnimalData()->favF);
}

void PopAnimalInfo::updateAnimalButtons()
{
    // Visibility tells which list holds the selection, and the lit picture tells whether the move
    // can go ahead. A full cage shows putIn dull, and a tap on it ends in the warning.
    animalControls_.takeOut->setVisible(static_cast<bool>(topSelectBox_));
    animalControls_.putIn->setVisible(static_cast<bool>(botSelectBox_));
    setLit(*animalControls_.takeOut, "animalOutBtn", rowAnimal() != nullptr);
    setLit(*animalControls_.putIn, "animalInBtn", canPutIn());
}

void PopAnimalInfo::updateItemButtons()
{
    // Both lines ask the same question, so exactly one of the two buttons is visible.
    itemControls_.unequip->setVisible(wearsSelectedItem());
    itemControls_.equip->setVisible(!wearsSelectedItem());
    // Dull without an animal or with a baby. For a baby with an item selected, equip answers the
    // tap with a message.
    setLit(*itemControls_.equip, "itemEqpBtn", canWearItems(rowAnimal()));
}

void PopAnimalInfo::updateSlotNum()
{
    // The number of animals includes caged ones, as they use slots too: 12 stored and 5 caged out
    // of 20 read "17/20".
    const int count =
        mode_ == Mode::Animals ? AnimalMgr::getInstance().getAnimalNum() : ItemMgr::getInstance().getItemDataNum();
    slotCount_->setText(fmt::format("{}/{}", count, slotCapacity()));
}

int PopAnimalInfo::slotCapacity() const
{
    const auto& data = DataMgr::getInstance();
    return mode_ == Mode::Animals ? data.getMaxAnimalSlotCnt() : data.getMaxItemSlotCnt();
}

} // namespace mirrowen
