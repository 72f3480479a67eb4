// Evolving an animal from its cage, with a material or with rubies.
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundNames.h"
#include "game/objects/ItemBoxS.h"
#include "support/AnotherRun.h"
#include "support/CageVisit.h"
#include "support/GrowthPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::IsEmpty;

// Finds the first animal with this code in the storage, or null if there is none. The pointer
// leads to the game's own animal, so a change made through it, such as marking a favourite, counts
// in the game.
AnimalPtr stored(std::string_view code)
{
    const AnimalList storage = AnimalMgr::getInstance().getFarmAnimalData(AnimalData::kStorage);
    const auto found = std::ranges::find(storage, code, &AnimalData::code);
    return found == storage.end() ? nullptr : *found;
}

TEST(Evolution, TakesAMaterialAndGoldOrRubiesAlone)
{
    // Both runs use this folder. The first evolves two animals, and the second has nothing but the
    // saves to show for it.
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        enterCage(game, 0);
        openEvolution(game, "ACH02");
        // The tutorial points at fixed spots, so the real button and choice have to lie exactly
        // there.
        EXPECT_EQ(game.find("evolveForGold")->stageBounds(), spots::kEvolButton);
        EXPECT_EQ(game.find("evolChoice1")->stageBounds().centre(), spots::kEvolChoice1.centre());
        EXPECT_EQ(dynamic_cast<ItemBoxS&>(*game.find("evolChoice1")).getAnimalData(), stored("ACW01"));
        EXPECT_FALSE(game.find("evolChoice2") || game.find("updnArrow0000"));
        // Takes the requests made so far off the list, so that the next look at it shows only what
        // the tap caused.
        game.requests();
        game.click("evolveForGold");
        EXPECT_THAT(game.requestFlags(), IsEmpty()) << "nothing is chosen";

        game.click("evolChoice0");
        // The first choice is the one paid for in rubies, so the gold button has to give way.
        EXPECT_FALSE(game.find("evolveForGold"));
        game.click("evolChoice1");
        // The second tap on the same choice must leave it chosen, which the arrow confirms.
        game.click("evolChoice1");
        EXPECT_TRUE(game.find("updnArrow0000"));
        const Driver::State before = game.state();
        game.tap("evolveForGold");
        game.wait(1.6);
        // The gold is gone while the effect is still running, before the result is shown.
        EXPECT_EQ(game.state().gold, before.gold - 600);
        EXPECT_TRUE(game.heard(Sounds::SOUND_EVOL_1));
        EXPECT_FALSE(game.heard(Sounds::SOUND_EVOL_2));
        // Driver::tap throws if the button cannot be reached. Here it must throw, because the
        // window cannot be closed in the middle of the effect.
        EXPECT_ANY_THROW(game.tap("closeButton"));
        game.wait(0.3);
        EXPECT_TRUE(game.heard(Sounds::SOUND_EVOL_2));

        game.awaitControl("revealOk");
        EXPECT_TRUE(game.heard(Sounds::SOUND_EVOL_3));
        EXPECT_FALSE(game.heard(Sounds::SOUND_DRAW1) || game.isOpen("PopEvol"));
        EXPECT_TRUE(game.find("revealTitle0000"));
        EXPECT_EQ(game.find("revealPower")->shownText(),
                  std::to_string(AnimalMgr::getAnimalStatForLv("ACH02", 11).power));
        game.click("revealOk");

        switchToCage(game, 1);
        stored("ABH02")->favF = true;
        openEvolution(game, "ABL01");
        EXPECT_FALSE(game.find("evolChoice1")) << "a favourite is no material";
        game.click("evolChoice0");
        game.click("evolveForRubies");
        game.click("revealOk");
        // The state was taken before the first evolution, so the 40 rubies cover both: the one
        // with a material must not have cost any.
        EXPECT_EQ(game.state().ruby, before.ruby - 40);
    });

    Driver game({.start = Start::Developed, .data = data.path()});
    // The material is used up for good, while the favourite is still there.
    EXPECT_FALSE(stored("ACW01"));
    EXPECT_TRUE(stored("ABH02"));
    enterCage(game, 0);
    EXPECT_EQ(cageAnimal("ACH02").getAnimalData()->lv(), 11);
    switchToCage(game, 1);
    EXPECT_EQ(cageAnimal("ABL01").getAnimalData()->lv(), 21);
}

TEST(Evolution, NeedsTheWholePriceAndOutlastsAShopOpenedDuringItsEffect)
{
    Driver game({.start = Start::Developed, .account = {.rubies = 0}});
    enterCage(game, 1);
    openEvolution(game, "ABL01");
    game.requests();
    game.click("evolChoice0");
    game.click("evolveForRubies");
    EXPECT_EQ(game.state().message, "not_enough_ruby");
    game.click("messageOk");
    game.click("closeButton");

    switchToCage(game, 0);
    const AnimalPtr animal = openEvolution(game, "ACH02");
    // Leaves exactly 599 gold whatever the player had, one short of the price: with 5000, for
    // example, it adds -4401.
    DataMgr::getInstance().incUserGold(599 - game.state().gold);
    game.click("evolChoice1");
    game.click("evolveForGold");
    EXPECT_EQ(game.state().message, "not_enough_gold_charge");
    game.click("messageCancel");
    // The list was emptied before the first attempt, so this covers the refusal for rubies as well
    // as the one for gold.
    EXPECT_THAT(game.requestFlags(), testing::Not(testing::Contains("evol_animal")));

    // Now the player has exactly 600, which must be enough and leave 0. The material is still
    // chosen from before, so the button alone is tapped.
    DataMgr::getInstance().incUserGold(1);
    game.click("evolveForGold");
    EXPECT_EQ(game.state().gold, 0);
    // Opening the shop closes the evolution window while its effect runs. The result still has to
    // appear, and the animal held since before the evolution must be the one that grew.
    game.click("goldButton");
    EXPECT_FALSE(game.isOpen("PopEvol") || game.isOpen("PopNewInfo"));
    game.awaitControl("revealOk");
    EXPECT_EQ(animal->lv(), 11);
    EXPECT_EQ(game.find("revealPower")->shownText(), std::to_string(animal->p_num()));
}

} // namespace
} // namespace mirrowen::test
