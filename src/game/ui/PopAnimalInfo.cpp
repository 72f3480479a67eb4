// Opening and closing the management popup, its selection, and its ways to other places.
#include "game/ui/PopAnimalInfo.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownData.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/OrderObj.h"
#include "game/ui/manage/CageStrip.h"
#include "game/util/ScrollSprite.h"
#include "game/views/Views.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mirrowen {

namespace {

constexpr double kBlinkPerFrame = 0.03;

// What the player has looked at is no longer new.
void markSeen(ItemBoxS& box)
{
    // The exchange clears the mark and tells whether it was set, so a second tap on the same box
    // saves nothing.
    if (const AnimalPtr& animal = box.getAnimalData(); animal && std::exchange(animal->newF, false))
        SaveMgr::getInstance().saveAnimalLoacal();
    if (const ItemPtr& item = box.getItemData(); item && std::exchange(item->newF, false))
        SaveMgr::getInstance().saveNewItemLocal();
    box.setNew(false);
}

} // namespace

PopAnimalInfo::PopAnimalInfo(Game& game) : Popup(game)
{
    views().popAnimalInfo = *this;
}

void PopAnimalInfo::init(std::string_view mode, const AnimalPtr& preselected)
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    // An empty mode keeps the one used last; any mode other than INFO_ITEM means animals.
    if (!mode.empty())
        mode_ = mode == Const::INFO_ITEM ? Mode::Items : Mode::Animals;
    // The tutorial points at a box, and an order chosen on an earlier account would put another animal there.
    if (DataMgr::getInstance().tutoFlag)
        order_ = Const::ORDER_LEVEL_DN;

    showCage(TownMgr::getInstance().nowFarm);
    strip_->openAt(nowFarm_->type_idx);
    // Has to follow showCage(), which selects the first box of the row. That choice stands if the
    // wanted animal is null or not in this cage.
    if (const Box box = boxShowing(vAnimalObj_, preselected))
        topSelectBox_ = box;
    orderObj_->init(order_);
    updateBotList();
    updateTopInfo();

    grid_->init();
    blinkPhase_ = 0;
    // Opening the popup again while it shows must not connect a second handler, or the marks would
    // blink at double speed. So this is tested before setVisible().
    if (!visible())
        onFrame(*this, [this] { blink(); });
    setVisible(true);
}

void PopAnimalInfo::hide(bool reopen)
{
    setVisible(false);
    topSelectBox_ = botSelectBox_ = {};
    enterFrame.disconnect(*this);
    // The popup may be hidden when its contents do not exist, and then there is no order list or
    // grid to close.
    if (built()) {
        orderObj_->hide();
        grid_->destroy();
    }
    game_.popCustomPop(*this, reopen);
}

void PopAnimalInfo::destroy()
{
    releaseContents();
    // The boxes went with the contents, so the lists must not keep references to them.
    vAnimalObj_.clear();
    vBotItemObj_.clear();
}

void PopAnimalInfo::setOrder(std::string_view order)
{
    // Remembered even while the popup is closed; init() applies it at the next opening.
    order_ = order;
    if (visible())
        updateBotList();
}

void PopAnimalInfo::showCage(const TownPtr& cage)
{
    nowFarm_ = cage;
    // A cage at level 0 can have no area, so this clears a leftover one in the model itself.
    if (cage->lv() == 0)
        cage->setArea(Const::AREA_NONE);
    strip_->updateFarmList(TownMgr::getInstance().getFarmExData().size(), cage->type_idx);
    topSelectBox_ = vAnimalObj_.front();
    botSelectBox_ = {};
    updateMidList();
}

void PopAnimalInfo::chooseCage(std::size_t number)
{
    // A number outside the list throws std::out_of_range.
    showCage(TownMgr::getInstance().getFarmDataAll().at(number));
    updateTopInfo();
    playSound(Sounds::SOUND_WEAK_CLICK);
}

void PopAnimalInfo::switchMode(Mode mode)
{
    // Choosing the mode already shown changes nothing, so selection and scroll position stay.
    if (std::exchange(mode_, mode) == mode)
        return;
    botSelectBox_ = {};
    // In the animal mode a tap in the grid clears the choice in the row, so the row may come here
    // without one.
    if (!topSelectBox_)
        topSelectBox_ = vAnimalObj_.front();
    updateBotList();
    grid_->update(ScrollSprite::Scroll::Reset);
    updateTopInfo();
    playSound(Sounds::SOUND_CLICK);
}

void PopAnimalInfo::selectInRow(ItemBoxS& box)
{
    topSelectBox_ = box;
    // Among animals only one box is selected, in the row or in the grid. In the item mode both
    // choices stand: an animal above and an item below.
    if (mode_ == Mode::Animals)
        botSelectBox_ = {};
    markSeen(box);
    updateTopInfo();
    playSound(Sounds::SOUND_WEAK_CLICK);
}

void PopAnimalInfo::selectInGrid(ItemBoxS& box)
{
    botSelectBox_ = box;
    if (mode_ == Mode::Animals)
        topSelectBox_ = {};
    markSeen(box);
    updateTopInfo();
    playSound(Sounds::SOUND_WEAK_CLICK);
}

// The opacity overshoots both ways, so the marks rest a while on and a while off.
void PopAnimalInfo::blink()
{
    blinkPhase_ += kBlinkPerFrame;
    // The value swings between -1.5 and 2.5. From 0.5 at the start it passes 1 on the ninth frame,
    // and a whole cycle takes about 209 frames.
    const double alpha = 2 * std::sin(blinkPhase_) + 0.5;
    for (const Box& box : vBotItemObj_)
        box->setEqpAlpha(alpha);
}

void PopAnimalInfo::showHelp()
{
    game_.showCustomPopup(Const::POPUP_HELP, std::string(mode_ == Mode::Animals ? "amgr" : "imgr"));
}

// Closed first, it is not brought back when the shop closes.
void PopAnimalInfo::gotoShop()
{
    hide();
    game_.showCustomPopup(mode_ == Mode::Animals ? Const::SHOP_ANIMAL : Const::SHOP_ITEM);
}

void PopAnimalInfo::gotoCage()
{
    // An unbuilt cage, or one without an area, cannot be entered.
    if (nowFarm_->lv() == 0 || nowFarm_->area().empty())
        return;
    playSound(Sounds::SOUND_WEAK_CLICK);
    auto& town = TownMgr::getInstance();
    // Set before the change of screen, so that the farm screen opens on this cage.
    town.nowFarm = town.nowTownData = nowFarm_;
    hide();
    // Already in a farm, the change goes from the farm screen to itself, now with another cage.
    const bool inTown = game_.getNowScreen() == ScreenKey::kTown;
    game_.changeScreen(inTown ? ScreenKey::kTown : ScreenKey::kFarm, ScreenKey::kFarm);
}

PopAnimalInfo::Box PopAnimalInfo::selectedAnimalBox() const
{
    // The row comes first. A selected row box without an animal does not count, and the grid is
    // asked instead.
    if (rowAnimal())
        return topSelectBox_;
    return gridAnimal() ? botSelectBox_ : Box();
}

AnimalPtr PopAnimalInfo::rowAnimal() const
{
    return topSelectBox_ ? topSelectBox_->getAnimalData() : nullptr;
}

AnimalPtr PopAnimalInfo::gridAnimal() const
{
    return botSelectBox_ ? botSelectBox_->getAnimalData() : nullptr;
}

ItemPtr PopAnimalInfo::gridItem() const
{
    return botSelectBox_ ? botSelectBox_->getItemData() : nullptr;
}

PopAnimalInfo::Box PopAnimalInfo::boxShowing(const std::vector<Box>& boxes, const AnimalPtr& animal)
{
    const auto found = std::ranges::find_if(boxes, [&](const Box& box) { return box->getAnimalData() == animal; });
    // Without the test for null, a null animal would match the first empty box.
    return animal && found != boxes.end() ? *found : Box();
}

} // namespace mirrowen
