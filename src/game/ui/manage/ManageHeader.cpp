/*
 * Builds one header and refills it for whatever is selected. showCage() and showStorage() set the
 * background, the title and the cage's level through showPlace(), while showAnimalInfo() fills the
 * animal's card on its own, so neither half resets the other. The pictures are made once, and
 * later calls only change their frames, contents and visibility.
 */
#include "game/ui/manage/ManageHeader.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/TownData.h"
#include "game/gameManager/tables/KindCode.h"
#include "game/main/Assets.h"
#include "game/objects/AnimalBarObj.h"
#include "game/objects/AnimalImg.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/NumObj.h"
#include "game/objects/StatusObj.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

// Scenes and titles share their numbers: no habitat, then the four habitats. The storage has a title of its own.
constexpr int kNeutral = 0;
constexpr int kFirstHabitat = 1;
constexpr int kStorageTitle = 5;

constexpr Placement kTitlePlace{229, -32, Anchor::Centre};
constexpr Placement kLevelCaptionPlace{8, 8};
constexpr Placement kLevelPlace{66, 24, Anchor::Centre};
constexpr Point kCareCentre{52, 178};

constexpr Point kFeet{200, 198};
constexpr double kHatRoom = 44; // between the animal's height and its level bar
// Together with kLockRise this puts the lock 70 to the right of the bar's position and level with
// it, as 10 - 10 = 0.
constexpr Point kLockFromBar{70, 10};
constexpr double kLockRise = 10;

constexpr Placement kCardPlace{304, 8};
constexpr Rect kName{314, 14, 118, 29};
constexpr Placement kWornPlace{373, 80};
constexpr double kWornScale = 0.76;
constexpr Placement kStatsPlace{344, 123};

} // namespace

ManageHeader::ManageHeader()
{
    const Atlas& atlas = Assets::getPopup1();
    scene_ = add<Image>(atlas.frame("charInfoBg", kNeutral));
    title_ = place<Image>(kTitlePlace, atlas.frame("manageTitle", kNeutral));
    addCageDetails();
    addAnimalDetails();
    // Has no place yet, as it follows the level bar in showAnimalInfo(). It hangs from the header
    // because animalDetails_ takes no touches, so hiding the details does not hide it.
    lockButton_ = addButton(*this, "lockButton", atlas.frame("animalLockBtn0001"), {});
}

void ManageHeader::addCageDetails()
{
    const Atlas& atlas = Assets::getPopup1();
    cageDetails_ = add();
    cageDetails_->place<Image>(kLevelCaptionPlace, atlas.frame("manageLvTxt0000"));
    cageLevel_ = cageDetails_->place<NumObj>(kLevelPlace, 2, NumObj::PWS, NumObj::CENTER);
    cageLevel_->setName("cageLevel");
    careButton_ = addButton(*cageDetails_, "manageCareButton", atlas.frame("manageCareBtn0000"), kCareCentre);
}

void ManageHeader::addAnimalDetails()
{
    Node& details = add();
    animalDetails_ = details;
    details.setTouchable(false);
    details.place<Image>(kCardPlace, Assets::getPopup1().frame("manageCard0000"));
    stats_ = details.place<StatusObj>(kStatsPlace, StatusObj::TYPE_COL);
    stats_->setName("animalStats");
    picture_ = details.place<AnimalImg>({kFeet.x, kFeet.y}, AnimalImg::SIZE_B);
    wornBox_ = details.place<ItemBoxS>(kWornPlace);
    wornBox_->setName("wornItem");
    wornBox_->setScale(kWornScale);
    levelBar_ = details.add<AnimalBarObj>();
    animalName_ = details.place<TextField>({kName.x, kName.y}, kName.width, kName.height, "", boldText(18));
    animalName_->setName("animalName");
}

void ManageHeader::showCage(const TownData& cage)
{
    // A cage without an area gets 0, the neutral scene; an areaNum() of 2 gives 1 + 2 = 3 for both
    // scene and title.
    const int number = cage.area().empty() ? kNeutral : kFirstHabitat + kindCode::areaNum(cage.area());
    showPlace(number, number);
    cageLevel_->setNum(cage.lv());
}

void ManageHeader::showStorage()
{
    showPlace(kNeutral, kStorageTitle);
}

void ManageHeader::showPlace(int scene, int title)
{
    scene_->setFrame(Assets::getPopup1().frame("charInfoBg", scene));
    title_->setFrame(Assets::getPopup1().frame("manageTitle", title));
    // The scene number doubles as the test for a cage with a habitat, so the neutral scene also
    // hides the level and the care button.
    cageDetails_->setVisible(scene != kNeutral);
}

void ManageHeader::showAnimalInfo(const AnimalPtr& animal, const ItemPtr& compared)
{
    // Stored even when null, so that the previous animal is not kept as the present one.
    nowAnimalData_ = animal;
    animalDetails_->setVisible(animal != nullptr);
    if (!animal)
        return;

    // Dereferenced at once, so the animal's code must be one that AnimalMgr has a resource for.
    const AnimalResource& kind = *AnimalMgr::getInstance().getAnimalResource(animal->code);
    animalName_->setText(kind.name());
    picture_->init(animal);
    picture_->actAni();
    levelBar_->init(*animal);
    // The cast keeps the fraction: with a maximum of 200, an exp of 50 fills a quarter, where
    // whole numbers would give 0.
    levelBar_->setBar(static_cast<double>(animal->exp()) / InGameConst::FEED_MAX_EAT, BarObj::Move::Instant);
    // The bar's height follows the kind of animal: a bar_pos_y of -80 puts it at 198 - 80 - 44 =
    // 74. The lock is placed from the result, so this line must come first.
    levelBar_->setPosition(kFeet.x, kFeet.y + kind.bar_pos_y - kHatRoom);
    lockButton_->setPosition(levelBar_->position() + kLockFromBar - Point{0, kLockRise});

    const ItemPtr worn = ItemMgr::getInstance().getItemDataAsIdx(animal->item_idx());
    wornBox_->initItem(worn);
    stats_->init(animal->getTotalStatus());
    // Previews a change of item on top of the real state, so it follows both init() calls. The
    // difference is against the worn item: 8 compared with a worn 5 shows 3, and with nothing worn
    // the full 8. The picture tries the new item on while wornBox_ keeps the present one.
    if (compared) {
        stats_->initSub(compared->stats() - (worn ? worn->stats() : Stats{}));
        picture_->setEqp(compared);
    }
}

} // namespace mirrowen
