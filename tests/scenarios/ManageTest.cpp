// The management popup: its lists, and what it does with animals, items and slots.
#include "engine/display/Node.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ItemBoxS.h"
#include "game/screens/InTown.h"
#include "game/ui/PopAnimalInfo.h"
#include "support/AnotherRun.h"
#include "support/CageVisit.h"
#include "support/Driver.h"
#include "support/TempFolder.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::IsEmpty;

void openFromTown(Driver& game)
{
    // Emptying the request record here lets a test check right away that the popup itself has sent
    // nothing.
    openMenuEntry(game, "animalsButton");
    game.requests();
}

// The popup's boxes are named by list and index, so "grid" and 4 give gridBox4. The "row" list
// holds the chosen cage's animals and "grid" what can be put in or worn. The cast throws if the
// node is of another type.
ItemBoxS& box(const Driver& game, std::string_view list, int index)
{
    return dynamic_cast<ItemBoxS&>(*game.find(fmt::format("{}Box{}", list, index)));
}

AnimalPtr animalIn(const Driver& game, std::string_view list, int index)
{
    return box(game, list, index).getAnimalData();
}

std::string_view textOf(const Driver& game, std::string_view name)
{
    return game.find(name)->shownText();
}

// The name of the box that has the selection's frame round it; the animals' frame unless said.
std::string selected(const Driver& game, std::string_view frame = "chkBox0000")
{
    // With no frame shown the name is empty, which is how a test states that nothing is selected.
    const Node* mark = game.find(frame);
    return mark ? mark->parent()->name() : "";
}

// Of the developed account, in which a kind and a level name one animal.
AnimalPtr owned(std::string_view code, int lv)
{
    // Gathers the storage and then every cage, so an animal is found wherever a test has moved it.
    // One that was sold gives null.
    AnimalList all = AnimalMgr::getInstance().getFarmAnimalData(AnimalData::kStorage);
    for (const TownPtr& cage : TownMgr::getInstance().getFarmDataAll())
        std::ranges::copy(AnimalMgr::getInstance().getFarmAnimalData(cage->idx), std::back_inserter(all));
    const auto found = std::ranges::find_if(all, [&](const AnimalPtr& a) { return a->code == code && a->lv() == lv; });
    return found == all.end() ? nullptr : *found;
}

// Turns a cage's place in the list, counted from 0, into the idx that its animals carry as
// farmIdx. A number past the end throws.
int cageIdx(int number)
{
    return TownMgr::getInstance().getFarmDataAll().at(number)->idx;
}

// Selects the first item of the grid's top two rows that fits.
ItemPtr selectItem(Driver& game, const std::function<bool(const ItemPtr&)>& fits)
{
    for (int index = 0; index < 10; ++index) {
        if (ItemPtr item = box(game, "grid", index).getItemData(); item && fits(item)) {
            game.click(box(game, "grid", index).name());
            return item;
        }
    }
    // Throwing ends the test here, so callers can use the returned item without a null check.
    throw std::runtime_error("no such item is in view");
}

// Finds the item through the animal's item_idx, so no test depends on where the current order has
// placed it.
ItemPtr selectWornBy(Driver& game, const AnimalPtr& animal)
{
    return selectItem(game, [&](const ItemPtr& item) { return item->idx == animal->item_idx(); });
}

void sortBy(Driver& game, std::string_view order)
{
    game.click("orderButton");
    game.click(order);
}

// For a refusal made on the device: the message appears and no request goes out. The record is
// emptied first so that earlier requests do not count, and the message is closed so that the next
// click reaches the popup.
void expectRefusal(Driver& game, std::string_view button, std::string_view message)
{
    game.requests();
    game.click(button);
    EXPECT_EQ(game.state().message, message);
    game.click("messageOk");
    EXPECT_THAT(game.requestFlags(), IsEmpty()) << message;
}

// For a refusal that is only heard. There is no message to close, and earlier sounds are forgotten
// first so that an old warning cannot pass for this one.
void expectWarning(Driver& game, std::string_view button)
{
    game.requests();
    game.forgetSounds();
    game.click(button);
    EXPECT_TRUE(game.heard(Sounds::kCommonSounds[SoundMgr::C_WARN]));
    EXPECT_THAT(game.requestFlags(), IsEmpty());
}

TEST(Manage, TheListsFollowTheCageTheModeAndTheOrder)
{
    Driver game({.start = Start::Developed});
    // Marked as new before the popup opens, so that selecting it below can be seen to clear the
    // mark.
    owned("ABH02", 20)->newF = true;
    openFromTown(game);
    EXPECT_EQ(textOf(game, "slotCount"), "28/40");
    EXPECT_EQ(textOf(game, "cageLevel"), "12");
    EXPECT_EQ(selected(game), "rowBox0");
    EXPECT_EQ(animalIn(game, "row", 0), owned("AAH01", 42));
    // The indexes lie on both sides of each change: 17 and 18, then 39 and 40. With 40 slots, box
    // 39 is the last open one and box 40 the first locked.
    for (const auto& [index, background] : {std::pair{0, ItemBoxS::BG_SELECTED},
                                            {1, ItemBoxS::BG_NORMAL},
                                            {17, ItemBoxS::BG_NORMAL},
                                            {18, ItemBoxS::BG_IN_USE},
                                            {39, ItemBoxS::BG_IN_USE},
                                            {40, ItemBoxS::BG_LOCKED}})
        EXPECT_EQ(box(game, "grid", index).background(), background) << index;

    game.click("gridBox0");
    EXPECT_FALSE(owned("ABH02", 20)->newF);
    EXPECT_FALSE(game.find("manageCareButton")) << "the storage has no cage to go to";
    // Copied into a string, as textOf returns only a view and the text has to be compared after
    // the sort.
    const std::string shownName(textOf(game, "animalName"));
    sortBy(game, Const::ORDER_GRADE_DN);
    EXPECT_EQ(animalIn(game, "grid", 0), owned("ASS02", 1));
    // The frame stays on the box and not on the animal: box 0 now holds another animal, while the
    // details still describe the one selected before the sort.
    EXPECT_EQ(selected(game), "gridBox0");
    EXPECT_EQ(textOf(game, "animalName"), shownName);

    game.click("cageButton3");
    EXPECT_EQ(box(game, "grid", 0).background(), ItemBoxS::BG_SELECTED) << "a sea animal suits a sea cage";
    // Box 2 open and box 3 locked means that this cage has three places.
    EXPECT_FALSE(box(game, "row", 2).getLock());
    EXPECT_TRUE(box(game, "row", 3).getLock());
    // Here even the first place is locked, so no animal can be selected and the details and their
    // buttons go away.
    game.click("cageButton4");
    EXPECT_TRUE(box(game, "row", 0).getLock());
    EXPECT_FALSE(game.find("animalName") || game.find("lockButton") || game.find("manageCareButton"));

    game.click("itemTab");
    EXPECT_EQ(textOf(game, "slotCount"), "15/30");
    EXPECT_TRUE(box(game, "grid", 30).getLock());
    EXPECT_FALSE(game.find("cagedMark0001"));
    game.click("animalTab");
    EXPECT_EQ(box(game, "grid", 35).background(), ItemBoxS::BG_IN_USE);
    EXPECT_TRUE(game.find("cagedMark0001"));

    // The drags begin between two columns, and select nothing.
    for (int drag = 0; drag < 8; ++drag)
        game.drag({194.5, 790}, {194.5, 400});
    // Lets the list come to rest before positions are read. The eight drags of 390 each must have
    // brought box 149 fully above the bottom of the stage.
    game.wait(3);
    EXPECT_EQ(selected(game), "rowBox0");
    EXPECT_LE(box(game, "grid", 149).stageBounds().bottom(), kStageHeight);

    game.click("closeButton");
    EXPECT_FALSE(game.isOpen("PopAnimalInfo"));
    tapPlot(game, "F5");
    // Opened from a cage's slot, the popup selects that slot's animal. Its cage's button must be
    // within reach, and the grid back at its top in spite of the earlier drags.
    game.click("cageSlot1");
    EXPECT_EQ(selected(game), "rowBox1");
    EXPECT_TRUE(game.reach(*game.find("cageButton5")) && game.reach(*game.find("gridBox0")));
    EXPECT_FALSE(game.find("laterCagesButton"));
    EXPECT_EQ(animalIn(game, "grid", 0), owned("ASS02", 1)) << "the order is kept";
}

TEST(Manage, AnimalsAreMovedLockedAndSoldForGood)
{
    const TempFolder data;
    // The first game plays in a run of its own, so the one started below knows only what was saved
    // in the data folder.
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        openFromTown(game);
        // The cage starts with five animals, so box 5 is a free place and there is nothing to take
        // out.
        game.click("rowBox5");
        expectWarning(game, "takeOutButton");
        game.click("gridBox1");
        expectWarning(game, "putInButton"); // a sea animal into a house

        game.click("gridBox0");
        // A move needs the server's answer. When the connection fails the animal must stay where
        // it was, still selected, so that the same button works on the second try.
        game.net(Net::Down);
        game.click("putInButton");
        EXPECT_EQ(game.state().message, "network_err_continue");
        game.click("messageOk");
        game.net(Net::Ok);
        game.click("putInButton");
        // The selection follows the animal into the row, which is ordered by level: 20 comes after
        // 42 and 25, and before 11.
        EXPECT_EQ(selected(game), "rowBox2");
        EXPECT_EQ(animalIn(game, "row", 2), owned("ABH02", 20));

        game.click("gridBox4");
        ASSERT_EQ(animalIn(game, "grid", 4), owned("ACH01", 1));
        EXPECT_EQ(game.find("putInButton")->frameName(), "animalInBtn0001");
        expectWarning(game, "putInButton"); // the cage is full

        // The level 11 animal stood in box 2 until the put-in above pushed it to box 3.
        game.click("rowBox3");
        game.click("takeOutButton");
        EXPECT_EQ(selected(game), "gridBox1");
        EXPECT_EQ(animalIn(game, "grid", 1), owned("ACH01", 11));
        EXPECT_EQ(textOf(game, "slotCount"), "28/40");

        // The lock is left on, since the second game checks that favF was saved.
        game.click("lockButton");
        expectRefusal(game, "sellAnimalButton", "sell_animal_fav");
        game.click("gridBox0");
        // Two presses cancel each other, so this animal can be sold.
        game.click("lockButton");
        game.click("lockButton");
        const std::int64_t gold = game.state().gold;
        game.click("sellAnimalButton");
        game.click("messageOk");
        EXPECT_EQ(game.state().gold, gold + 1400);
        // The put-in and the take-out left the count at 28, and only the sale lowers it.
        EXPECT_EQ(textOf(game, "slotCount"), "27/40");
        EXPECT_EQ(selected(game), "gridBox0");
        EXPECT_EQ(textOf(game, "animalName"), "Cat") << "the next one has moved up";
    });

    // No start is given, so the game loads the account that the first run left in the folder.
    Driver game({.data = data.path()});
    game.enterTown();
    EXPECT_EQ(owned("ABH02", 20)->farmIdx(), cageIdx(0));
    EXPECT_EQ(owned("ACH01", 11)->farmIdx(), AnimalData::kStorage);
    EXPECT_TRUE(owned("ACH01", 11)->favF);
    EXPECT_FALSE(owned("ACS01", 14));

    auto& animals = AnimalMgr::getInstance();
    const AnimalPtr last = owned("AAH01", 42);
    // Removes the others from the device's list only, to reach the state of a single animal
    // without selling each. It covers the ids within 100 of the one that is kept.
    for (int idx = last->idx - 100; idx < last->idx + 100; ++idx)
        if (const AnimalPtr other = animals.getAnimalDataForIdx(idx); other && other != last)
            animals.removeAnimalData(*other);
    openFromTown(game);
    expectRefusal(game, "sellAnimalButton", "sell_animal_last");
}

TEST(Manage, WhatIsWornStaysTheSameOnTheDeviceAndTheServer)
{
    const TempFolder data;
    // Run at the end of the first game and again after the restart, so the state on screen and the
    // state loaded are held to the same result. The ASSERT leaves only this lambda, not the test.
    const auto expectOutcome = [] {
        EXPECT_EQ(owned("ABH01", 25)->item_idx(), AnimalData::kNoItem);
        EXPECT_EQ(owned("AAH01", 42)->item_idx(), AnimalData::kNoItem);
        const ItemPtr worn = ItemMgr::getInstance().getItemDataAsIdx(owned("ACH01", 11)->item_idx());
        ASSERT_TRUE(worn);
        EXPECT_EQ(worn->gradeNum, Const::GRADE_NUM_B);
    };
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        openFromTown(game);
        game.click("itemTab");
        game.click("equipButton");
        EXPECT_THAT(game.requestFlags(), IsEmpty()) << "no item is selected";

        // The same hat is tried on both sides of its limit: level 10 is refused and shows no
        // comparison arrow, level 11 may wear it.
        game.click("rowBox3"); // level 10
        const ItemPtr hat = selectWornBy(game, owned("ABH01", 25));
        EXPECT_FALSE(game.find("updnArrow0000"));
        expectRefusal(game, "equipButton", "not_eqp_animal");

        game.click("rowBox2"); // level 11
        EXPECT_TRUE(game.find("updnArrow0000"));
        game.click("equipButton");
        EXPECT_EQ(game.state().message, "already_eqp_animal");
        // Confirming takes the hat off ABH01 and gives it to ACH01, so the first check of the
        // outcome expects ABH01 to wear nothing.
        game.click("messageOk");
        EXPECT_EQ(dynamic_cast<ItemBoxS&>(*game.find("wornItem")).getItemData(), hat);
        EXPECT_TRUE(game.find("unequipButton"));
        EXPECT_FALSE(game.find("equipButton") || game.find("updnArrow0000"));

        // After the re-sort another item lies in the selected box, while the button still says "take off".
        game.click("rowBox0");
        selectWornBy(game, owned("AAH01", 42));
        sortBy(game, Const::ORDER_LEVEL_UP);
        // This must take off what AAH01 wears, and not whatever item the sort has put under the
        // frame.
        game.click("unequipButton");
        EXPECT_TRUE(game.find("equipButton"));
        expectOutcome();
    });

    Driver game({.data = data.path()});
    game.enterTown();
    expectOutcome();
}

TEST(Manage, TheCageBehindThePopupKeepsUp)
{
    Driver game({.start = Start::Developed});
    // Looks for a worn item's frame inside this animal's own node, so a hat on a neighbour does
    // not count.
    const auto wearsHat = [&](std::string_view code) {
        return std::ranges::any_of(game.tree(), [&](const Driver::Entry& entry) {
            return entry.node->frameName().starts_with("animalEqp") && cageAnimal(code).contains(*entry.node);
        });
    };
    const auto isInScene = [](const AnimalPtr& animal) {
        return static_cast<bool>(AnimalMgr::getInstance().getAnimalAniAsData(*animal));
    };
    openFromTown(game);
    game.click("manageCareButton");
    game.awaitScreen(ScreenKey::kFarm);
    EXPECT_TRUE(wearsHat("ABH01"));

    game.click("itemButton");
    game.click("rowBox2");
    selectWornBy(game, owned("ABH01", 25));
    game.click("equipButton");
    game.click("messageOk");
    EXPECT_TRUE(wearsHat("ACH01"));
    EXPECT_FALSE(wearsHat("ABH01")) << "one hat cannot be on two heads";

    game.click("animalTab");
    // The selection outlives the change of tab, so this takes out ACH01, selected as rowBox2 in
    // the item mode.
    game.click("takeOutButton");
    EXPECT_FALSE(isInScene(owned("ACH01", 11)));
    game.click("gridBox0");
    game.click("putInButton");
    EXPECT_TRUE(isInScene(owned("ABH02", 20)));
    // Kept before the sale, after which box 0 shows another animal and owned would no longer find
    // this one.
    const AnimalPtr sold = animalIn(game, "row", 0);
    game.click("rowBox0");
    game.click("sellAnimalButton");
    game.click("messageOk");
    EXPECT_FALSE(isInScene(sold));

    // A move in another cage leaves this scene alone, until the care button leads there.
    game.click("cageButton2");
    game.click("takeOutButton");
    // Five at first, one taken out, one put in and one sold leave four. The take-out in the other
    // cage must not lower this.
    EXPECT_EQ(AnimalMgr::getInstance().getFarmAnimalAni().size(), 4U);
    game.click("cageButton2");
    game.click("manageCareButton");
    game.awaitScreen(ScreenKey::kFarm);
    EXPECT_FALSE(game.isOpen("PopAnimalInfo"));
    // The scene has been rebuilt for the other cage, which has two animals left after the
    // take-out.
    EXPECT_EQ(AnimalMgr::getInstance().getFarmAnimalAni().size(), 2U);
    EXPECT_TRUE(isInScene(owned("ABW01", 36)));
}

TEST(Manage, ItemsAreSoldAndSlotsBought)
{
    // Enough for the two slot purchases below, 80 and 150. The 10 left over make the third one
    // fail.
    Driver game({.start = Start::Developed, .account = {.rubies = 240}});
    openFromTown(game);
    game.click("itemTab");
    selectWornBy(game, owned("AAH01", 42));
    expectRefusal(game, "sellItemButton", "already_eqp_sell");
    selectItem(game, [](const ItemPtr& item) { return item->lv() == ItemMgr::ITEM_MAX_LEVEL; });
    expectRefusal(game, "upgradeItemButton", "item_max_level");

    const std::int64_t gold = game.state().gold;
    game.click("sellItemButton");
    EXPECT_EQ(game.state().message, "sell_item");
    game.click("messageOk");
    EXPECT_EQ(selected(game, "chkBox0001"), "");
    // Worn items are passed over, as the sale of one is refused before any question is asked.
    const ItemPtr rare = selectItem(game, [](const ItemPtr& item) {
        return item->gradeNum == Const::GRADE_NUM_S && !AnimalMgr::getInstance().chkEqpItem(item);
    });
    game.click("sellItemButton");
    EXPECT_EQ(game.state().message, "rare_sell_item");
    // A rare item takes two confirmations, where the plain one above took one.
    game.click("messageOk");
    game.click("messageOk");
    EXPECT_EQ(game.state().gold, gold + 250 + 1000);
    EXPECT_FALSE(ItemMgr::getInstance().getItemDataAsIdx(rare->idx));
    // Fifteen items less the two sold.
    EXPECT_EQ(textOf(game, "slotCount"), "13/30");

    const std::int64_t rubies = game.state().ruby;
    // Confirms the purchase, checks the answer and closes it with back, so the calls can follow
    // one another.
    const auto buySlots = [&](std::string_view answer) {
        game.click("slotPlusButton");
        game.click("messageOk");
        EXPECT_EQ(game.state().message, answer);
        game.back();
    };
    buySlots("extend_slot_succ");
    EXPECT_EQ(textOf(game, "slotCount"), "13/35");
    // Five more slots make 35, so box 34 is now the last open one.
    EXPECT_FALSE(box(game, "grid", 34).getLock());
    game.click("animalTab");
    buySlots("extend_slot_succ");
    buySlots("not_enough_ruby");
    // Only the first animal purchase counts, 40 + 5; the refused one changes neither the slots nor
    // the rubies.
    EXPECT_EQ(textOf(game, "slotCount"), "28/45");
    EXPECT_EQ(game.state().ruby, rubies - 80 - 150);

    DataMgr::getInstance().setSlotLevels(27, 0);
    expectRefusal(game, "slotPlusButton", "not_extend_slot");
}

TEST(Manage, ItComesBackAfterAShopUnlessItLedThere)
{
    Driver game({.start = Start::Developed});
    openFromTown(game);
    game.click("itemTab");
    game.click("goldButton");
    EXPECT_FALSE(game.isOpen("PopAnimalInfo"));
    // Closes the gold shop, on which the popup returns by itself. The next click shows that, as it
    // needs the popup's own button.
    game.click("closeButton");
    game.click("drawItemButton"); // so it is back in the item mode
    game.click("closeButton");
    EXPECT_FALSE(game.isOpen("PopAnimalInfo"));
}

// Its backdrop covers the town, which is not drawn behind it, nor behind the shop that it leads to.
TEST(Manage, TheTownIsNotDrawnBehindIt)
{
    Driver game({.start = Start::Developed});
    const Node& town = game.game().getScreen<InTown>();
    openFromTown(game);
    EXPECT_FALSE(town.visible());
    game.click("itemTab");
    game.click("goldButton");
    EXPECT_FALSE(town.visible());
    game.click("closeButton");
    // An ASSERT, because the next closeButton has to be the popup's for the last check to mean
    // anything.
    ASSERT_TRUE(game.isOpen("PopAnimalInfo"));
    EXPECT_FALSE(town.visible());
    game.click("closeButton");
    EXPECT_TRUE(town.visible());
}

TEST(Manage, TheTutorialMovesTheSecondHighestAnimalWhateverOrderWasChosenBefore)
{
    Driver game({.start = Start::Developed});
    openFromTown(game);
    // The popup keeps its order from one opening to the next, so this choice would still hold when
    // the tutorial opens it.
    sortBy(game, Const::ORDER_GRADE_DN);
    game.click("closeButton");

    // The flag and the current cage are set before init, and the steps then run in order: actTuto1
    // selects the animal that actTuto2 moves.
    DataMgr::getInstance().tutoFlag = true;
    TownMgr::getInstance().nowFarm = TownMgr::getInstance().getFarmDataAll().at(8);
    auto& popup = game.game().getCustomPopup<PopAnimalInfo>();
    popup.init(Const::INFO_ANIMAL);
    popup.actTuto1();
    // By level the grid starts with 20 and then 14, so box 1 holds ACS01. By grade another animal
    // would come first.
    EXPECT_EQ(selected(game), "gridBox1");
    popup.actTuto2();
    game.wait(0.5);
    EXPECT_EQ(owned("ACS01", 14)->farmIdx(), cageIdx(8));
    EXPECT_EQ(selected(game), "rowBox1");
    // Nothing has been sent since openFromTown emptied the record, so the tutorial's move is made
    // on the device alone.
    EXPECT_THAT(game.requestFlags(), IsEmpty());
}

} // namespace
} // namespace mirrowen::test
