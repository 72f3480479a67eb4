// The building popup's views of a built cage and of an empty plot.
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/PriceTag.h"
#include "game/objects/TextStyles.h"
#include "game/objects/town/CarePanel.h"
#include "game/objects/town/NoticeBoard.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopTownInfo.h"
#include "game/util/Tap.h"
#include "game/util/TextParse.h"

namespace mirrowen {

namespace {

// The order the arrows go through, starting with the house, which an empty plot shows first.
constexpr std::array kHabitats{Const::AREA_HOUSE, Const::AREA_LAND, Const::AREA_WOOD, Const::AREA_WATER};

constexpr double kCarePanelY = 269;
constexpr Point kFirstSlot{45, 546};
constexpr double kSlotPitch = 78;
constexpr double kSlotScale = 0.8;
constexpr Point kCageLabel{40, 21};
constexpr Point kCageNumber{52, 51};

constexpr std::string_view kPromptColor = "#FFE20E";
constexpr TrText kChooseCage{"구매할 우리를 선택하세요.", "Please select a cage to purchase.",
                             "購入ケージを選択します。"};

std::int64_t buildingPrice()
{
    // Row n of the table prices the step up from level n, so the first row, for level 0, is what
    // building a cage costs.
    return TownMgr::getFarmUpgData().front().upgPrice;
}

} // namespace

void PopTownInfo::addCageControls()
{
    cageControls_ = add();
    farmOpSp_ = cageControls_->place<CarePanel>({CarePanel::OP_RIGHT_X, kCarePanelY});
    farmOpSp_->setName("carePanel");

    const Atlas& popup = Assets::getPopup1();
    auto& farmBtn = addButton(*cageControls_, "cageButton", popup.frame("rBoxBtn0000"), spots::kBuildingCage.centre());
    farmBtn.place<Image>({kCageLabel.x, kCageLabel.y, Anchor::Centre}, popup.frame("farmTxt0000"));
    farmNumObj_ = farmBtn.place<NumObj>({kCageNumber.x, kCageNumber.y, Anchor::Centre}, 2, NumObj::PWS, NumObj::CENTER);
    farmNumObj_->setName("cageNumber");
    // The first slot is read at the tap, not when the button is made, so the selection follows the
    // cage shown now.
    farmBtn.onTriggered(*this, [this] { manageAnimals(vAnimalImg_.front()->getAnimalData()); });

    for (int i = 0; i < std::ssize(vAnimalImg_); ++i) {
        auto& slot = cageControls_->place<ItemBoxS>({kFirstSlot.x + kSlotPitch * i, kFirstSlot.y});
        slot.setName(fmt::format("cageSlot{}", i));
        slot.setScale(kSlotScale);
        onTap(slot, *this, [this, &slot] {
            if (!slot.getLock())
                manageAnimals(slot.getAnimalData());
        });
        vAnimalImg_[i] = slot;
    }
}

void PopTownInfo::showCage()
{
    const int lv = townData_->lv();
    showHabitat();
    showUpgrade(kCentreActionX);
    infoBoard_->setVisible(false);
    sellBtn_->setVisible(true);
    careBtn_->setVisible(true);
    cageControls_->setVisible(true);
    farmNumObj_->setNum(townData_->type_idx + 1);
    // Row lv describes the present level, so a cage at the top level needs a row too, though it
    // has no upgrade left.
    farmOpSp_->updateFarmOp(TownMgr::getFarmUpgData()[lv]);

    const AnimalList animals = AnimalMgr::getInstance().getFarmAnimalData(townData_->idx);
    for (int i = 0; i < std::ssize(vAnimalImg_); ++i) {
        ItemBoxS& slot = *vAnimalImg_[i];
        // Slots open from the left: with room for 3 animals, slots 0 to 2 are open and the rest
        // show the level that unlocks them. An open slot without an animal is given null
        // explicitly, since the same slots serve every cage.
        slot.setLock(i >= TownMgr::getMaxFarmAnimalCnt(lv));
        if (slot.getLock())
            slot.setLockLv(ResourceMgr::FARM_SLOTUP_LV[i]);
        else
            slot.initAnimal(i < std::ssize(animals) ? animals[i] : nullptr);
    }
}

void PopTownInfo::showEmptyPlot()
{
    buyBtn_->setVisible(true);
    buyPrice_->setPrice(Const::PRICE_GOLD, buildingPrice());
    // Each showing starts from the house, so a habitat previewed earlier is not kept.
    showTempFarmInfo(Const::AREA_HOUSE);
}

void PopTownInfo::showTempFarmInfo(std::string_view habitat)
{
    if (!shows(Const::TOWN_FARM))
        return;
    // Written into the plot itself, because buyTownObj later sends the plot's area. Only the type
    // has been checked, so the caller must have an empty plot on show; a built cage would have its
    // own habitat overwritten.
    townData_->setArea(habitat);
    showHabitat();
    infoBoard_->write(inColor(kPromptColor, kChooseCage.str()));
}

void PopTownInfo::showHabitat()
{
    const TownInfo info = showBuilding();
    // A heading and the animals come in one string, parted by a bar: "Forest|Bear, Fox" is written
    // as Forest, then Bear, Fox.
    const auto headingAndAnimals = splitText(info.subDesc, '|');
    descBoard_->write(headingAndAnimals.front(), headingAndAnimals.back());
}

void PopTownInfo::stepHabitat(int direction)
{
    const auto count = std::ssize(kHabitats);
    const auto shown = std::ranges::find(kHabitats, townData_->area()) - kHabitats.begin();
    // Goes round both ends: left from the house is (0 - 1 + 4) % 4 = 3, the water.
    showTempFarmInfo(kHabitats[(shown + direction + count) % count]);
}

std::optional<PopTownInfo::Upgrade> PopTownInfo::cageUpgrade() const
{
    if (townData_->lv() >= TownMgr::FARM_UPG_MAX)
        return std::nullopt;
    // At level 2 this is row 2, which holds the price and the gain of reaching level 3.
    const FarmUpgData& level = TownMgr::getFarmUpgData()[townData_->lv()];
    return Upgrade{level.upgPrice, inColor(Const::COLOR_RUBY, level.upgDesc.str())};
}

void PopTownInfo::offerPurchase()
{
    playSound(Sounds::SOUND_WEAK_CLICK);
    if (DataMgr::getInstance().userGold() < buildingPrice()) {
        PopMsg::getInstance().init("not_enough_gold_charge");
        return;
    }
    const TownInfo info = ResourceMgr::getTownInfo(townData_->type, townData_->type_idx, townData_->area());
    PopMsg::getInstance().init("buy_townobj", inColor(Const::COLOR_RUBY, info.title));
}

void PopTownInfo::buyTownObj()
{
    // Checked again, as the popup may have closed or the plot been built while the question was
    // open.
    if (shows(Const::TOWN_FARM) && townData_->lv() == 0)
        ConnectMgr::getInstance().buyTown(TownPurchase::Buy, townData_->idx, 1, buildingPrice(), true,
                                          townData_->area());
}

void PopTownInfo::offerRemoval()
{
    playSound(Sounds::SOUND_WEAK_CLICK);
    auto& message = PopMsg::getInstance();
    // Animals are looked at first, so a last cage that still holds some gets the message about
    // animals. Only a cage that passes both tests leads to the message that carries the plot.
    if (AnimalMgr::getInstance().getFarmAnimalCnt(townData_->idx) > 0)
        message.init("sell_animal_farm");
    else if (TownMgr::getInstance().chkLastFarm())
        message.init("sell_last_farm");
    else
        message.init("sell_farm", townData_);
}

void PopTownInfo::enterCage()
{
    playSound(Sounds::SOUND_WEAK_CLICK);
    // This must come before hide, which clears townData_; nowFarm would otherwise become null.
    TownMgr::getInstance().nowFarm = townData_;
    hide();
    game_.changeScreen(ScreenKey::kTown, ScreenKey::kFarm);
}

void PopTownInfo::manageAnimals(AnimalPtr selected)
{
    // The cage button and the slots do not pass through addAction, so a second finger lifted after
    // closing is caught here.
    if (!shows(Const::TOWN_FARM))
        return;
    playSound(Sounds::SOUND_CLICK);
    TownMgr::getInstance().nowFarm = townData_;
    hide();
    game_.showCustomPopup(Const::INFO_ANIMAL, std::move(selected));
}

} // namespace mirrowen
