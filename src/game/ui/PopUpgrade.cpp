/*
 * Turns taps on a strip of spare items into an upgrade request and then plays out the answer.
 * init() sets target_, which the preview, the filter and the bar all read, so it has to come
 * first. Taps change selection_ alone; the resulting level and the price are worked out from it
 * afresh whenever they are needed. checkUpgrade() stops what cannot or should not go straight
 * through, actUpgrade() sends the request by ConnectMgr, and afterUpgradeItem() brings the local
 * records up to date and starts the animation. The strip's boxes are a fixed set that is refilled,
 * not rebuilt.
 */
#include "game/ui/PopUpgrade.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BarObj.h"
#include "game/objects/Controls.h"
#include "game/objects/ItemBoxB.h"
#include "game/objects/ItemBoxS.h"
#include "game/objects/OrderObj.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/PriceTag.h"
#include "game/objects/StatusObj.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopMsg.h"
#include "game/ui/upgrade/UpgradeEffects.h"
#include "game/util/ScrollSprite.h"
#include "game/util/Tap.h"
#include "game/views/Views.h"

#include <algorithm>

namespace mirrowen {
namespace {

constexpr TrText kAskForMaterial{"재료를 선택해주세요.", "Please select a material item.", "材料を選択してください。"};
constexpr TrText kChosen{"{} 개의 재료 선택. Lv. {} => Lv. {}", "{} meterial items. Lv. {} => Lv. {}",
                         "{}つの材料の選択。 Lv. {} => Lv. {}"};
constexpr TrText kAtMaxLevel{"이미 최대 레벨입니다.", "The maximum level already.", "すでに最大レベルです。"};
constexpr TrText kNoMaterials{"재료 아이템이 없습니다. 아이템 뽑기로 재료 아이템을 구해보세요.",
                              "There are no material items. Please get the material items in the item draw.",
                              "材料アイテムがありません。アイテム抜くことで材料アイテムを手に入れましょう。"};

constexpr int kFirstRareGrade = 3; // S

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{20, 78, 440, 590};
constexpr Point kTargetCentre{240, 200};
constexpr Placement kWorkshop{240, 200, Anchor::Centre};
constexpr Placement kBar{240, 282};
constexpr Placement kCountText{240, 331, Anchor::Centre};
constexpr Size kCountBox{380, 30};
constexpr double kTextSize = 18;
constexpr Placement kStatus{50, 350};
constexpr Placement kStripLabel{54, 403};
constexpr Placement kOrder{318, 401};
constexpr Rect kWell{50, 442, 380, 110};
constexpr Point kFirstBox{110, 497};
// Relative to the strip, whose origin is the first box's centre. On the stage it covers x 65 to
// 416 and y 447 to 547, which lies within the well.
constexpr Rect kWindow{-45, -50, 351, 100};
constexpr Point kButtonCentre{240, 601};
constexpr Placement kPriceOnButton{95, 54};
constexpr double kPriceRoom = 146;

} // namespace

// Registers the popup as the view through which afterUpgradeItem() is reached.
PopUpgrade::PopUpgrade(Game& game) : Popup(game)
{
    views().popUpgrade = *this;
}

// The order of adding is the order of drawing. The controls go below the cover so that it can
// darken them, and the bar, the target, the strip and the effects go above it.
void PopUpgrade::buildContents()
{
    addControls();

    // All that follows stays bright during the animation.
    cover_ = addVeil(*this, 0);
    cover_->setName("upgradeCover");
    bar_ = place<BarObj>(kBar, BarObj::SIZE_M);
    targetBox_ = place<ItemBoxB>({kTargetCentre.x, kTargetCentre.y}, ItemBoxB::TYPE_ITEM);
    targetBox_->setName("upgradeTarget");
    addStrip();
    effects_ = add<UpgradeEffects>(kFirstBox, kTargetCentre);
}

void PopUpgrade::addControls()
{
    const Atlas& atlas = Assets::getPopup1();
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, atlas.frame("upgradeTxt0000")).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    place<Panel>({kWell.x, kWell.y}, Panel::Look::Well, kWell.width, kWell.height);
    place<Image>(kWorkshop, atlas.frame("upgradeWorkshop0000"));
    place<Image>(kStripLabel, atlas.frame("upgradeMatTxt0000"));
    status_ = place<StatusObj>(kStatus);

    upgradeButton_ = addButton(*this, "upgradeButton", atlas.frame("upgradeBtn0000"), kButtonCentre);
    upgradeButton_->onTriggered(*this, [this] { checkUpgrade(); });
    priceTag_ = upgradeButton_->place<PriceTag>(kPriceOnButton, kPriceRoom);

    countText_ = place<TextField>(kCountText, kCountBox.width, kCountBox.height, "", boldText(kTextSize));
    countText_->setName("upgradeCount");
    emptyText_ = place<TextField>({kWell.centre().x, kWell.centre().y, Anchor::Centre}, kWindow.width, kWindow.height,
                                  "", bodyText(kTextSize));
    emptyText_->setName("noMaterials");
}

void PopUpgrade::addStrip()
{
    strip_ = place<ScrollSprite>({kFirstBox.x, kFirstBox.y}, ScrollSprite::Layout{.window = kWindow});
    // The boxes are made once, and their order in boxes_ is their order in the strip. fillStrip()
    // relies on that when it matches items to boxes by index.
    for (int index = 0; index < InGameConst::SLOT_NUM_MAX; ++index) {
        auto& box = strip_->addItem<ItemBoxS>();
        box.setName(fmt::format("material{}", index));
        onTap(
            box, *this, [this, &box] { toggle(box); }, TapWatch::Travel::Horizontal);
        boxes_.emplace_back(box);
    }
    orderObj_ = place<OrderObj>(kOrder);
    orderObj_->orderChosen.connect(*this, [this](std::string_view order) { setOrder(order); });
}

// The item must not be null, as its level and grade are read at once. target_ is set before the
// bar and startChoosing(), which both depend on it. The push onto the game's popups is matched by
// the pop in hide().
void PopUpgrade::init(const ItemPtr& item)
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    target_ = item;
    resetAnimation();
    effects_->setRunning(true);
    targetBox_->initItem(target_);
    bar_->setBar(barFraction(), BarObj::Move::Instant, atMaxLevel());
    startChoosing();
    playSound(Sounds::SOUND_POP_OPEN);
    setVisible(true);
}

void PopUpgrade::hide()
{
    // Keeps the pop below paired with the push in init(), since destroy() calls this whether or
    // not the popup is open.
    if (!visible())
        return;
    game_.popCustomPop(*this);
    resetAnimation();
    effects_->setRunning(false);
    orderObj_->hide();
    strip_->destroy();
    selection_.clear();
    setVisible(false);
}

// Hiding comes first because it still uses the widgets that are then released. boxes_ has to be
// emptied too: addStrip() appends to it, and after a rebuild the old entries would otherwise stand
// before the new ones.
void PopUpgrade::destroy()
{
    hide();
    releaseContents();
    boxes_.clear();
}

// The selection is emptied first, since both the preview and the marks on the boxes are drawn from
// it. setOrder() follows showPreview() because at the top level it has to blank the request for
// materials that the preview has just written.
void PopUpgrade::startChoosing()
{
    selection_.clear();
    showPreview();
    setOrder(order_);
    orderObj_->init(order_);
    strip_->setTouchable(true);
    strip_->init();
}

void PopUpgrade::setOrder(std::string_view order)
{
    order_ = order;
    // An item can be fed in if it is not the target, is not reported by chkEqpItem() and has no
    // higher grade than the target: a target of grade 2 takes grades up to 2 and refuses 3. At the
    // top level nothing qualifies, so the strip is empty.
    const auto canBeMaterial = [this](const ItemPtr& item) {
        return !atMaxLevel() && item != target_ && item->gradeNum <= target_->gradeNum &&
               !AnimalMgr::getInstance().chkEqpItem(item);
    };
    ItemList candidates;
    // copy_if keeps the sequence it is given, so the candidates stay in the chosen order.
    std::ranges::copy_if(ItemMgr::setOrder(ItemMgr::getInstance().getItemDataAll(), order_),
                         std::back_inserter(candidates), canBeMaterial);
    fillStrip(candidates);

    emptyText_->setVisible(candidates.empty());
    emptyText_->setText((atMaxLevel() ? kAtMaxLevel : kNoMaterials).str());
    if (atMaxLevel())
        countText_->setText("");
}

// With three items the first three boxes are filled, and the rest are given a null item, hidden
// and moved back to 0. Items beyond the number of boxes are not shown. The marks come from
// selection_, which is how they survive a change of order.
void PopUpgrade::fillStrip(const ItemList& items)
{
    for (int index = 0; index < std::ssize(boxes_); ++index) {
        ItemBoxS& box = *boxes_[index];
        const ItemPtr item = index < std::ssize(items) ? items[index] : nullptr;
        // A tween still running on a box would go on changing it after the refill; the scale is
        // put back for the same reason.
        box.cancelTweens();
        box.initItem(item);
        box.selectItem(isSelected(item));
        box.setVisible(item != nullptr);
        box.setX(item ? index * ListBox::kSize : 0);
        box.setScale(1);
    }
    strip_->update();
}

void PopUpgrade::toggle(ItemBoxS& box)
{
    playSound(Sounds::SOUND_WEAK_CLICK);
    const ItemPtr& item = box.getItemData();
    if (!item)
        return;
    // std::erase tells how many entries it removed. None means that the item was not selected, so
    // it is added; otherwise this tap has just taken it out.
    if (std::erase(selection_, item) == 0)
        selection_.push_back(item);
    box.selectItem(isSelected(item));
    showPreview();
}

// Starts from the target's plain stats, so that with an empty selection the early return leaves no
// gain on show, a price of 0 and a greyed button.
void PopUpgrade::showPreview()
{
    status_->init(target_->stats());
    priceTag_->setPrice(Const::PRICE_GOLD, price());
    setGreyed(*upgradeButton_, selection_.empty());
    if (selection_.empty()) {
        countText_->setText(kAskForMaterial.str());
        return;
    }
    const int newLv = outcome().lv;
    // Each level adds the same amount for the grade, to all three stats. With a value of 5, going
    // from level 4 to 7 shows 15 on each; materials too weak to raise the level show 0.
    const int gain = ItemMgr::ITEM_STATUS_VALUE.at(target_->gradeNum) * (newLv - target_->lv());
    status_->initSub({gain, gain, gain});
    countText_->setText(kChosen.format(selection_.size(), target_->lv(), newLv));
}

// The first reason that applies wins: top level, then too little gold, then a rare material. Any
// of them shows its message and sends nothing from here. The price may equal the gold in hand.
void PopUpgrade::checkUpgrade()
{
    if (selection_.empty())
        return;
    PopMsg& message = PopMsg::getInstance();
    if (atMaxLevel())
        message.init("item_max_level");
    else if (DataMgr::getInstance().userGold() < price())
        message.init("not_enough_gold_charge");
    else if (std::ranges::any_of(selection_, [](const ItemPtr& item) { return item->gradeNum >= kFirstRareGrade; }))
        message.init("rare_mat_item");
    else
        actUpgrade();
}

// Also callable directly, without the checks above, so it tests for an empty selection itself. The
// selection is kept after sending, because afterUpgradeItem() still needs it.
void PopUpgrade::actUpgrade()
{
    if (selection_.empty())
        return;
    std::vector<int> materialIdxs;
    for (const ItemPtr& item : selection_)
        materialIdxs.push_back(item->idx);
    playSound(Sounds::SOUND_BUY);
    ConnectMgr::getInstance().upgradeItem(*target_, materialIdxs, outcome(), price());
}

void PopUpgrade::afterUpgradeItem(const ItemUpgrade& upgrade)
{
    ItemMgr& items = ItemMgr::getInstance();
    const ItemPtr upgraded = items.getItemDataAsIdx(upgrade.itemIdx);
    if (!upgraded || !visible())
        return;

    // Read before the new progress is stored; afterwards the level from which the animation starts
    // would be lost.
    const int oldLv = upgraded->lv();
    upgraded->setProgress(upgrade.progress);
    for (const ItemPtr& material : selection_)
        items.removeItemData(material->idx);

    // Refills the strip with the chosen items alone, so they stand in the first boxes and the
    // animation needs only their number. The selection is cleared last, as both calls read it.
    fillStrip(selection_);
    startAnimation(static_cast<int>(selection_.size()), oldLv);
    selection_.clear();
}

// toggle() lets no null into the selection, so an empty box is not marked.
bool PopUpgrade::isSelected(const ItemPtr& item) const
{
    return std::ranges::count(selection_, item) > 0;
}

bool PopUpgrade::atMaxLevel() const
{
    return target_->lv() >= ItemMgr::ITEM_MAX_LEVEL;
}

// With 30 points of the 120 needed at this level, the bar is a quarter full.
double PopUpgrade::barFraction() const
{
    return static_cast<double>(target_->exp()) / ItemMgr::getNeedExp(target_->gradeNum, target_->lv());
}

// Adds up what the materials are worth and lets ItemMgr turn the sum into a level and a remainder:
// two materials of 50 count as 100 on top of the target's own progress. The preview and the
// request both use it, so they agree.
ItemProgress PopUpgrade::outcome() const
{
    int gained = 0;
    for (const ItemPtr& item : selection_)
        gained += ItemMgr::getMatExp(item->gradeNum);
    return ItemMgr::calcLvPlusExp(*target_, gained);
}

// Depends on the grades of the materials, not on the target: three at 500 cost 1500. A grade that
// is not in the table makes at() throw.
std::int64_t PopUpgrade::price() const
{
    std::int64_t gold = 0;
    for (const ItemPtr& item : selection_)
        gold += ItemMgr::ITEM_MAT_PRICE.at(item->gradeNum);
    return gold;
}

} // namespace mirrowen
