// The management popup: one cage's animals above a grid of the stored animals or of all items. Here the player moves,
// sells and locks animals, equips, sells and upgrades items, and buys slots. Its parts are in manage/.
#pragma once

#include "game/gameManager/Records.h"
#include "game/main/Const.h"
#include "game/ui/Popup.h"
#include "game/views/PopAnimalInfoView.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirrowen {

class Button;
class CageStrip;
class ItemBoxS;
class ManageHeader;
class OrderObj;
class ScrollSprite;
class TextField;

class PopAnimalInfo : public Popup, public PopAnimalInfoView {
public:
    explicit PopAnimalInfo(Game& game);

    // Opens on the town's present cage, in Const::INFO_ANIMAL or INFO_ITEM; with no mode, in the last one.
    void init(std::string_view mode = {}, const AnimalPtr& preselected = {});
    void reopen() override { init(); }
    void hide() override { hide(true); }
    void hide(bool reopen);
    void destroy();

    void setOrder(std::string_view order);

    // The OKs of the questions that it asks.
    void continueEqp();
    void actSellItem();

    // What the server has confirmed.
    void afterChangeAnimal(const AnimalPtr& animal, CageMove dir) override;
    void afterSellAnimalInfo() override;
    void afterSaveAnimalItem(int animalIdx, int itemIdx, int wearerIdx) override;
    void afterSellItem(int itemIdx) override;
    void afterUpgItemInfo();
    void afterUpgradeSlot() override;

    // The tutorial selects a stored animal, then puts it into the cage without telling the server.
    void actTuto1();
    void actTuto2();

private:
    enum class Mode { Animals, Items };
    using Box = Ref<ItemBoxS>;
    using Action = void (PopAnimalInfo::*)();

    // The controls of which only one mode's show.
    struct AnimalControls {
        Ref<Node> group;
        Ref<Button> tab, putIn, takeOut;
    };
    struct ItemControls {
        Ref<Node> group;
        Ref<Button> tab, equip, unequip;
    };

    // manage/PopAnimalInfoLayout.cpp
    void buildContents() override;
    void addCagePanel();
    void addDrawer();
    void addTopRow();
    void addAnimalControls();
    void addItemControls();
    void addBoxes();
    Button& addTab(std::string name, std::string_view stem, double x, Mode mode);
    Button& addAction(Node& parent, std::string name, std::string_view frame, Point centre, Action action);

    // PopAnimalInfo.cpp: the selection, and the ways out
    void showCage(const TownPtr& cage);
    void chooseCage(std::size_t number);
    void switchMode(Mode mode);
    void selectInRow(ItemBoxS& box);
    void selectInGrid(ItemBoxS& box);
    void blink();
    void showHelp();
    void gotoShop();
    void gotoCage();
    Box selectedAnimalBox() const;
    AnimalPtr rowAnimal() const;
    AnimalPtr gridAnimal() const;
    ItemPtr gridItem() const;
    static Box boxShowing(const std::vector<Box>& boxes, const AnimalPtr& animal);

    // manage/PopAnimalInfoRefresh.cpp
    void updateMidList();
    void updateBotList();
    void fillGridWithAnimals();
    void fillGridWithItems();
    void updateBotListBg();
    void updateChkBoxes();
    void updateTopInfo();
    void updateBtn();
    void updateAnimalButtons();
    void updateItemButtons();
    void updateSlotNum();
    int slotCapacity() const;

    // manage/PopAnimalInfoAnimals.cpp
    bool canPutIn() const;
    void putIn();
    void takeOut();
    void sellAnimal();
    void toggleLock();

    // manage/PopAnimalInfoItems.cpp
    static bool canWearItems(const AnimalPtr& animal);
    bool wearsSelectedItem() const;
    void equip();
    void unequip();
    void redress(const AnimalData& animal) const;
    void sellItem();
    void upgradeItem();
    void expandSlot();
    void refreshAfterItemChange();

    Mode mode_ = Mode::Animals;
    std::string order_{Const::ORDER_LEVEL_DN};
    TownPtr nowFarm_;
    // A selection is a box, not what it shows. The animal mode has one of the two; the item mode always has the first.
    Box topSelectBox_;
    Box botSelectBox_;
    int topAnimalCnt_ = 0;
    int tempActiveSlotCnt_ = 0; // the slots from here on stand for the animals that live in cages
    double blinkPhase_ = 0;

    Ref<ManageHeader> header_;
    Ref<CageStrip> strip_;
    std::vector<Box> vAnimalObj_;  // the cage row
    std::vector<Box> vBotItemObj_; // the grid
    Ref<ScrollSprite> grid_;
    Ref<OrderObj> orderObj_;
    Ref<TextField> slotCount_;
    AnimalControls animalControls_;
    ItemControls itemControls_;
};

} // namespace mirrowen
