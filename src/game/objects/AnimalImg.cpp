/*
 * Draws an animal in three layers from one atlas: its picture, the worn item and, for some, an
 * overlay above the item. showPicture() settles whether the animal can be drawn and whether it has
 * an overlay, and setEqp() relies on both answers, so it has to run second. Size is set on the
 * layers and movement on the node itself, so a node scale of 1 is the resting state at either
 * size.
 */
#include "game/objects/AnimalImg.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/tables/AnimalKind.h"
#include "game/gameManager/tables/AnimalRules.h"
#include "game/main/Assets.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kBigScale = 1.12;
constexpr double kSmallFactor = 0.7;
constexpr double kStandingLine = 15; // above the frame's bottom edge

constexpr double kBounceWidth = 0.9;
constexpr double kBounceHeight = 1.1;
constexpr double kBounceTime = 0.3;

constexpr double kBreathLow = 0.77;
constexpr double kBreathHigh = 0.8;
constexpr double kSlowestBreath = 0.0007; // of the scale, in a frame
constexpr double kFastestBreath = 0.0013;

} // namespace

AnimalImg::AnimalImg(ImgSize size)
    : sizeFactor_(size == SIZE_S ? kSmallFactor : 1), picture_(add<Image>()),
      item_(add<Mark>(Assets::getPopupShop(), "animalEqp")), overHat_(add<Image>())
{
    overHat_.setVisible(false);
    setVisible(false);
}

void AnimalImg::init(const AnimalPtr& animal, Keeper keeper)
{
    if (!animal) {
        kind_ = nullptr;
        setVisible(false);
        return;
    }
    showPicture(animal->code, AnimalRules::getStarFrame(animal->lv()), kBigScale * sizeFactor_);
    setEqp(keeper == Keeper::Friend ? FriMgr::getInstance().getItemDataAsIdx(animal->item_idx())
                                    : ItemMgr::getInstance().getItemDataAsIdx(animal->item_idx()));
}

void AnimalImg::initColl(std::string_view code, int stage)
{
    showPicture(code, stage, kBigScale);
    setEqp(nullptr);
}

void AnimalImg::showPicture(std::string_view code, int tier, double scale)
{
    const Atlas& atlas = Assets::getPopupShop();
    // The tier is padded to four digits, so tier 2 ends the name in "0002".
    const std::string name = fmt::format("{}{:04}", code, tier);
    // Both a frame and a known kind are needed. Without either, kind_ stays null, the silhouette
    // is drawn and setEqp() dresses it in nothing.
    kind_ = atlas.has(name) ? findAnimalKind(code) : nullptr;

    const Frame& frame = atlas.frame(kind_ ? name : "blind0000");
    picture_.setFrame(frame);
    picture_.refit();
    // The pivot is the middle of the standing line: (50, 105) in a frame 100 wide and 120 high.
    picture_.setPivot(frame.size.width / 2, frame.size.height - kStandingLine);
    picture_.setScale(scale);

    const std::string overName = fmt::format("overHat{}", name);
    hasOverHat_ = kind_ && atlas.has(overName);
    if (hasOverHat_) {
        const Frame& over = atlas.frame(overName);
        overHat_.setFrame(over);
        overHat_.refit();
        overHat_.setPivot(over.size.width / 2, over.size.height - kStandingLine);
        overHat_.setScale(scale);
    }
    setVisible(true);
}

void AnimalImg::setEqp(const ItemPtr& item)
{
    if (!item || !kind_) {
        item_.hide();
        overHat_.setVisible(false);
        return;
    }
    // Item codes count from 1 and frames from 0. The mark may stay hidden, so the overlay asks it
    // afterwards whether it is visible.
    item_.showIfDrawn(item->itemcode - 1);
    overHat_.setVisible(hasOverHat_ && item_.visible());
    item_.setPosition(kind_->thumeqp_pos_x * sizeFactor_, kind_->thumeqp_pos_y * sizeFactor_);
    item_.setScale(kind_->thumeqp_pos_s * sizeFactor_);
}

void AnimalImg::actAni()
{
    setScaleX(kBounceWidth);
    setScaleY(kBounceHeight);
    tween(kBounceTime).scale(1).ease(Ease::ElasticOut);
}

void AnimalImg::initAni()
{
    breathStep_ = rng().between(kSlowestBreath, kFastestBreath);
    if (rng().chance(0.5))
        breathStep_ = -breathStep_;
    setScaleY(rng().between(kBreathLow, kBreathHigh));
    // A negative width mirrors the picture, which makes it face the other way.
    setScaleX(rng().chance(0.5) ? -kBreathHigh : kBreathHigh);
}

void AnimalImg::enterHandler()
{
    setScaleY(scaleY() + breathStep_);
    // Turns only when the step leads further out, so a scale just past a bound comes back instead
    // of flipping in every frame. At a step of 0.001, one breath in or out takes about 30 frames.
    if (breathStep_ < 0 ? scaleY() < kBreathLow : scaleY() > kBreathHigh)
        breathStep_ = -breathStep_;
}

} // namespace mirrowen
