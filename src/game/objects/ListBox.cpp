/*
 * Draws the square, the animal's picture and its two marks for the boxes derived from it. A
 * derived constructor has to call addMarks() before the first showAnimal(), because grade_ and
 * badge_ are empty until then.
 */
#include "game/objects/ListBox.h"

#include "game/gameManager/AnimalData.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

constexpr Placement kStandingPlace{0, 30};
constexpr double kPictureScale = 0.88; // keeps wings and hats off the neighbours
constexpr Placement kGradePlace{-28, -28};
constexpr Placement kBadgePlace{27, 28};

} // namespace

ListBox::ListBox()
    : face_(add<Mark>(Assets::getPopupShop(), "itemBoxS")),
      picture_(place<AnimalImg>(kStandingPlace, AnimalImg::SIZE_S))
{
    picture_.setScale(kPictureScale);
    picture_.setTouchable(false);
    updateBg(BG_NORMAL);
}

void ListBox::addMarks()
{
    grade_ = place<Mark>(kGradePlace, Assets::getPopupShop(), "gradeMarkS");
    badge_ = place<LevelMark>(kBadgePlace, Assets::getPopupShop(), "lvBgS", NumObj::SSS, NumObj::CENTER);
}

void ListBox::updateBg(Background background)
{
    background_ = background;
    // The enum value is also the picture number: BG_LOCKED, which is 3, shows "itemBoxS0003".
    // Reordering the enum would change the pictures.
    face_.show(background);
}

void ListBox::showAnimal(const AnimalPtr& animal)
{
    picture_.init(animal);
    if (animal) {
        grade_->show(animal->gradeNum);
        badge_->show(animal->lv(), animal->areaNum());
    } else {
        grade_->hide();
        badge_->hide();
    }
}

} // namespace mirrowen
