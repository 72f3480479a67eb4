/*
 * Adds a rest overlay to the list box: a mask, a countdown and a button. initAnimal() and update()
 * refresh leftT_, and showRest() derives the overlay from it alone, so a change to leftT_ must be
 * followed by showRest().
 */
#include "game/objects/ItemBoxA.h"

#include "engine/display/Button.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalData.h"
#include "game/main/Assets.h"
#include "game/util/Tap.h"
#include "game/views/PopMsgView.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr Placement kCountdownPlace{0, -28, Anchor::Centre};
constexpr Placement kButtonPlace{0, 23, Anchor::Centre};

} // namespace

ItemBoxA::ItemBoxA(Pos pos) : pos_(pos)
{
    const Atlas& atlas = Assets::getPopupShop();
    // The marks come before rest_, so that the mask lies over them.
    addMarks();
    rest_ = add();
    rest_->add<Mark>(atlas, "maskBoxS").show();
    auto& button = rest_->place<Button>(kButtonPlace, langFrame(atlas, "playBtn"));
    button.setName("endRestButton");
    // The button moves with the list, so a drag that began on it also ends on it.
    onTap(button, *this, [this] { offerToEndRest(); });
    countdown_ = rest_->place<ClockObj>(kCountdownPlace, NumObj::SWSS);
    showRest();
}

void ItemBoxA::initAnimal(AnimalPtr animal)
{
    animal_ = std::move(animal);
    showAnimal(animal_);
    leftT_ = animal_ ? std::max<std::int64_t>(animal_->getLeftT(), 0) : 0;
    showRest();
}

void ItemBoxA::update()
{
    // A positive leftT_ implies an animal, since initAnimal() stores 0 for null. Once the rest has
    // run out, the box asks no more until the next initAnimal().
    if (leftT_ <= 0)
        return;
    leftT_ = animal_->getLeftT();
    showRest();
}

void ItemBoxA::showRest()
{
    rest_->setVisible(leftT_ > 0);
    countdown_->setSeconds(leftT_);
}

void ItemBoxA::offerToEndRest() const
{
    if (leftT_ > 0 && views().popMsg)
        views().popMsg->init("contest_remove_limit", animal_, InGameConst::removeLimitPrice(leftT_));
}

} // namespace mirrowen
