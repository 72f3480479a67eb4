#include "game/objects/ItemBoxB.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/ItemData.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

struct Layout {
    double standingLine;
    double animalScale;
    double itemY;
    double itemScale;
    double markInset; // from a corner to the middle of the mark in it
};

// An evolution slot is a leaf of the collection book stretched by about 1.08 each way, and frames its picture just as
// the leaf does: a larger one would push tall ears and horns into the rim.
// clang-format off
constexpr std::array<Layout, 4> kLayouts{{
    // animal   item
    {50, 1.3,   -13, 1.6,  30}, // TYPE_NEW
    {43, 1.08,    0, 1,    22}, // TYPE_EVOL
    { 0, 1,      -5, 1.2,  20}, // TYPE_ITEM
    {40, 1,       0, 1,    21}, // TYPE_COLLECT
}};
// clang-format on

constexpr double kCardScale = 1.25;
constexpr Size kSlotSize{160, 143};
constexpr double kItemLevelShift = 20; // it is wider than the badge whose corner it takes
constexpr double kCheckDrop = 36;      // below the grade mark
constexpr int kRubyCoinFrame = 2;

} // namespace

ItemBoxB::ItemBoxB(Type type) : type_(type)
{
    addBackground();
    addPictures();
    addMarks();
}

void ItemBoxB::addBackground()
{
    const Frame& frame = Assets::getPopupShop().frame(type_ == TYPE_NEW ? "newItemBoxBg0000" : "collBoxjBg0000");
    background_ = place<Image>({0, 0, Anchor::Centre}, frame);
    if (type_ == TYPE_NEW)
        background_->setScale(kCardScale);
    else if (type_ != TYPE_COLLECT)
        background_->setSize(kSlotSize.width, kSlotSize.height);
}

void ItemBoxB::addPictures()
{
    const Atlas& atlas = Assets::getPopupShop();
    const Layout& layout = kLayouts[type_];
    placeholder_ = add<Mark>(atlas, type_ == TYPE_COLLECT ? "collBoxMark" : "animalMark");
    placeholder_->showIf(type_ == TYPE_EVOL);
    animal_ = place<AnimalImg>({0, layout.standingLine}, AnimalImg::SIZE_B);
    animal_->setScale(layout.animalScale);
    animal_->setTouchable(false);
    coin_ = add<Mark>(atlas, "coinObj");
    item_ = place<Mark>({0, layout.itemY}, atlas, "itemObj");
    item_->setScale(layout.itemScale);
}

void ItemBoxB::addMarks()
{
    const Atlas& atlas = Assets::getPopupShop();
    const double right = background_->width() / 2 - kLayouts[type_].markInset;
    const double bottom = background_->height() / 2 - kLayouts[type_].markInset;
    grade_ = place<Mark>({-right, -bottom}, atlas, "gradeMark");
    itemLevel_ = place<LevelMark>({right - kItemLevelShift, bottom}, atlas, "levelMark", NumObj::SWM, NumObj::LEFT);
    badge_ = place<LevelMark>({right, bottom}, atlas, "lvBg", NumObj::SBS, NumObj::CENTER);
    chkMark_ = place<Mark>({-right, kCheckDrop - bottom}, atlas, "chkMark");
}

void ItemBoxB::clear()
{
    for (const auto& child : children())
        child->setVisible(child.get() == background_.get()); // NOLINT(clang-analyzer-core.CallAndMessage): never null
}

void ItemBoxB::initAnimal(const AnimalPtr& animal)
{
    clear();
    chkMarkVisible(animal != nullptr);
    if (!animal) {
        placeholder_->show();
    } else if (animal->isEvolutionStar()) {
        coin_->show(kRubyCoinFrame);
    } else {
        animal_->init(animal);
        grade_->show(animal->gradeNum);
        badge_->show(animal->lv(), animal->areaNum());
    }
}

void ItemBoxB::initItem(const ItemPtr& item)
{
    if (!item)
        return;
    clear();
    item_->showIfDrawn(item->itemcode - 1);
    grade_->show(item->gradeNum);
    itemLevel_->show(item->lv());
}

void ItemBoxB::initCollAnimal(Stage state, std::string_view code, int stage, int gradeNum)
{
    clear();
    // Past a kind's last stage the leaf holds nothing at all, not even the little stage a picture stands on.
    background_->setFrame(Assets::getPopupShop().frame(state == Stage::None ? "collBoxEmpty0000" : "collBoxjBg0000"));
    if (state == Stage::Reached) {
        animal_->initColl(code, stage);
        grade_->show(gradeNum);
    } else if (state == Stage::Locked) {
        placeholder_->show();
    }
}

} // namespace mirrowen
