/*
 * Fills one list box with an animal, an item, the ruby entry or nothing. Both init methods start
 * with clear(), so animal_ and item_ are never set together, and the other methods tell the cases
 * apart by which of them is set. The background is shared state: chkEqp() and setLock() read it as
 * well as set it, so the order of calls matters.
 */
#include "game/objects/ItemBoxS.h"

#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"

namespace mirrowen {

namespace {

constexpr double kItemScale = 0.8;
constexpr Placement kItemPlace{0, -2};
constexpr Placement kItemLevelPlace{14, 29};
constexpr Placement kCheckPlace{-28, 28};
constexpr double kCheckOverCaptionY = -28; // the ruby entry has a caption at its foot, and no grade mark
constexpr Placement kFavouritePlace{30, -29};
constexpr Placement kNewPlace{22, -34};
constexpr Placement kEquippedPlace{14, -30};
constexpr Placement kCagedPlace{0, 25};

} // namespace

ItemBoxS::ItemBoxS()
{
    const Atlas& atlas = Assets::getPopupShop();
    chkBox_ = add<Mark>(atlas, "chkBox");
    itemPicture_ = place<Mark>(kItemPlace, atlas, "itemObj");
    itemPicture_->setScale(kItemScale);
    coin_ = add<Mark>(atlas, "coinObjS");
    level_ = place<LevelMark>(kItemLevelPlace, atlas, "levelMarkS", NumObj::SWS, NumObj::LEFT);
    caged_ = place<Mark>(kCagedPlace, atlas, "cagedMark");
    // Children added later lie on top: the grade and the badge cover the pictures, and the check,
    // favourite, new and equipped marks cover those.
    addMarks();
    chkMark_ = place<Mark>(kCheckPlace, atlas, "chkMarkS");
    favourite_ = place<Mark>(kFavouritePlace, atlas, "lockMark");
    new_ = place<Mark>(kNewPlace, atlas, "newMark");
    equipped_ = place<Mark>(kEquippedPlace, atlas, "eqpMark");
}

// All but the new, favourite and equipped marks, which outlast some changes.
void ItemBoxS::clear()
{
    animal_.reset();
    item_.reset();
    showAnimal(nullptr);
    itemPicture_->hide();
    coin_->hide();
    level_->hide();
    chkBox_->hide();
    chkMark_->hide();
}

// The pointer comes by value, so passing the box its own getAnimalData() survives the reset in
// clear().
void ItemBoxS::initAnimal(AnimalPtr animal, bool highlight)
{
    clear();
    animal_ = std::move(animal);
    if (animal_ && animal_->isEvolutionStar()) {
        // The ruby entry is complete with its coin. It returns with the background and the new and
        // favourite marks as they stood.
        coin_->show(byLang(2, 3, 4));
        return;
    }
    setNew(animal_ && animal_->newF);
    setFav(animal_ && animal_->favF);
    // A null animal keeps the present background, so a slot marked as in use stays so when
    // emptied.
    if (animal_) {
        showAnimal(animal_);
        updateBg(highlight ? BG_SELECTED : BG_NORMAL);
    }
}

void ItemBoxS::initItem(ItemPtr item)
{
    clear();
    item_ = std::move(item);
    setNew(item_ && item_->newF);
    setFav(false);
    // Only an empty box drops the equipped mark here. For an item it stays as it was until
    // chkEqp() decides.
    if (!item_) {
        showEquipped(false);
        return;
    }
    // Codes count from 1 and pictures from 0: code 1 shows "itemObj0000".
    itemPicture_->showIfDrawn(item_->itemcode - 1);
    grade_->show(item_->gradeNum);
    // setLockLv() may have moved the level to the middle.
    level_->setX(kItemLevelPlace.x);
    level_->show(item_->lv());
}

void ItemBoxS::selectItem(bool selected)
{
    chkMark_->showIf(selected);
    chkMark_->setY(animal_ && animal_->isEvolutionStar() ? kCheckOverCaptionY : kCheckPlace.y);
    updateBg(selected ? BG_SELECTED : BG_NORMAL);
}

// Set the background before calling this, because BG_IN_USE decides the caged mark, and for a box
// without an item the equipped mark too. An item that nobody wears keeps its background.
void ItemBoxS::chkEqp(const AnimalPtr& animal)
{
    caged_->showIf(background() == BG_IN_USE, static_cast<int>(MainConfig::LANG));
    if (!item_) {
        showEquipped(background() == BG_IN_USE);
        return;
    }
    const AnimalPtr wearer = AnimalMgr::getInstance().chkEqpItemAnimal(item_);
    showEquipped(wearer != nullptr);
    if (wearer)
        updateBg(wearer == animal ? BG_SELECTED : BG_NORMAL);
}

void ItemBoxS::showEquipped(bool shown)
{
    equipped_->showIf(shown, static_cast<int>(MainConfig::LANG));
}

void ItemBoxS::setEqpAlpha(double alpha)
{
    if (equipped_->visible())
        equipped_->setAlpha(alpha);
}

void ItemBoxS::setLock(bool locked)
{
    locked_ = locked;
    // Locking empties the box through initItem(nullptr), which also hides the level, so
    // setLockLv() has to come after setLock(true). Unlocking touches only a box whose background
    // is BG_LOCKED, and any other keeps its look.
    if (locked) {
        initItem(nullptr);
        updateBg(BG_LOCKED);
    } else if (background() == BG_LOCKED) {
        level_->hide();
        updateBg(BG_NORMAL);
    }
}

void ItemBoxS::setLockLv(int lv)
{
    level_->setX(0); // under the padlock
    level_->show(lv);
}

std::string_view ItemBoxS::getAreaStr() const
{
    // Returns the matching constant and not the animal's own string, so the result does not hang
    // on the animal's lifetime.
    for (const auto area : {Const::AREA_HOUSE, Const::AREA_LAND, Const::AREA_WOOD, Const::AREA_WATER})
        if (animal_ && animal_->area == area)
            return area;
    return {};
}

int ItemBoxS::getItemIdx() const
{
    if (animal_)
        return animal_->item_idx();
    return item_ ? item_->idx : AnimalData::kNoItem;
}

} // namespace mirrowen
