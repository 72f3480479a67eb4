// Upgrading an item from the management popup.
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundNames.h"
#include "game/objects/ItemBoxS.h"
#include "game/ui/PopUpgrade.h"
#include "server/store/Store.h"
#include "support/AnotherRun.h"
#include "support/GrowthPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The cast gives null when no control of that name is found or it is not an item box; the test
// that reaches the top level relies on that null once the list is gone.
ItemBoxS* material(const Driver& game, int index)
{
    return dynamic_cast<ItemBoxS*>(game.find(fmt::format("material{}", index)));
}

// Walks the siblings of material0, so at least one material has to be listed or this dereferences
// null. Hidden boxes are skipped; a visible sibling that is not an ItemBoxS makes the reference
// cast throw.
std::vector<int> listedGrades(const Driver& game)
{
    std::vector<int> grades;
    for (const auto& box : material(game, 0)->parent()->children())
        if (box->visible())
            grades.push_back(dynamic_cast<ItemBoxS&>(*box).getItemData()->gradeNum);
    return grades;
}

std::string_view countText(const Driver& game)
{
    return game.find("upgradeCount")->shownText();
}

void sortHighestFirst(Driver& game)
{
    game.click("orderButton");
    game.click(Const::ORDER_GRADE_DN);
}

// Writes the level both to the server's store and to the game's copy of the item, with the
// experience taken from the stored row, so that the two agree before an upgrade is requested.
void raiseOnBothSides(const Driver& game, ItemData& item, int lv)
{
    server::Store store(game.storage.folder() / "server");
    server::Item row = store.find<server::Item>(item.idx).value();
    row.lv = lv;
    store.save(row);
    item.setProgress({lv, row.exp});
}

// Runs the animation to its end, and answers how many times each of the sounds was heard.
std::vector<int> countSounds(Driver& game, const std::vector<std::string_view>& sounds)
{
    std::vector<int> counts(sounds.size());
    // Each poll adds what was heard since the one before and then forgets it, so no sound is
    // counted twice. The counting comes ahead of the check for the cover, so the sounds of the
    // last step are included.
    game.await("the end of the animation", [&] {
        for (std::size_t i = 0; i < sounds.size(); ++i)
            counts[i] += game.heard(sounds[i]);
        game.forgetSounds();
        return !game.find("upgradeCover");
    });
    return counts;
}

TEST(Upgrade, ConsumesTheChosenMaterialsAndCountsTheLevelsUp)
{
    // Made outside the inner run, so the driver at the end opens the same folder and finds what
    // that run stored.
    const TempFolder data;
    inAnotherRun([&] {
        Driver game({.start = Start::Developed, .data = data.path()});
        openItems(game);
        const ItemPtr item = openUpgrade(game, 2);
        ASSERT_EQ(item->lv(), 6);
        EXPECT_THAT(listedGrades(game), ElementsAre(0, 0, 0, 0, 1, 1, 1, 2)) << "none worn, none of a higher grade";
        game.requests();
        game.click("upgradeButton");
        EXPECT_THAT(game.requestFlags(), IsEmpty()) << "nothing is chosen";

        game.click("material0");
        EXPECT_EQ(countText(game), "1 meterial items. Lv. 6 => Lv. 6");
        game.click("material0");
        EXPECT_EQ(countText(game), "Please select a material item.");

        // Chosen before the sort, to show that a choice outlives it: this item of grade 0 and the
        // four clicked next, of grades 2, 1, 1 and 1, make five.
        game.click("material0");
        const ItemPtr first = material(game, 0)->getItemData();
        sortHighestFirst(game);
        for (int index = 0; index < 4; ++index)
            game.click(material(game, index)->name());
        EXPECT_EQ(countText(game), "5 meterial items. Lv. 6 => Lv. 8");

        const std::int64_t gold = game.state().gold;
        game.tap("upgradeButton");
        game.wait(0.1);
        // The gold goes at once, while the animation still runs: 100 for the item of grade 0, 1000
        // for grade 2 and 400 for each of grade 1, 2300 together.
        EXPECT_EQ(game.state().gold, gold - 100 - 1000 - 3 * 400);
        // The sort had put other items in front, but during the upgrade the list begins with the
        // item that was chosen first.
        EXPECT_EQ(material(game, 0)->getItemData(), first);
        for (const auto* control : {"material0", "orderButton", "upgradeButton", "closeButton"})
            EXPECT_ANY_THROW(game.tap(control)) << control;
        EXPECT_THAT(countSounds(game, {Sounds::SOUND_I_START, Sounds::SOUND_I_MID, Sounds::SOUND_I_LEVELUP}),
                    ElementsAre(1, 3, 2));
        EXPECT_THAT(listedGrades(game), ElementsAre(0, 0, 0));
        game.click("material0");
        EXPECT_EQ(countText(game), "1 meterial items. Lv. 8 => Lv. 8");
    });

    Driver game({.start = Start::Developed, .data = data.path()});
    openItems(game);
    const ItemPtr item = openUpgrade(game, 2);
    EXPECT_EQ(item->lv(), 8);
    // The materials give 200 + 3000 + 4800 = 8000. Leaving levels 6 and 7 takes 3250 and 3300 of
    // it, so 1450 remain.
    EXPECT_EQ(item->exp(), 200 + 3000 + 3 * 1600 - 3250 - 3300);
    EXPECT_THAT(listedGrades(game), ElementsAre(0, 0, 0));
}

TEST(Upgrade, AsksAboutGoldAndRareMaterialsAndReachesTheTopWithoutParticles)
{
    constexpr std::int64_t kPrice = 4600 + 2200;
    // One gold short, so the first click is refused. The single coin added later makes it exactly
    // enough, and the balance ends at 0.
    Driver game({.start = Start::Developed, .account = {.gold = kPrice - 1}});
    game.engine.overrideRendererDescription("Software Rasterizer");
    game.game().getCustomPopup<PopUpgrade>().destroy(); // it is built anew, for this renderer
    openItems(game);
    const ItemPtr item = openUpgrade(game, 5);
    raiseOnBothSides(game, *item, ItemMgr::ITEM_MAX_LEVEL - 1);
    sortHighestFirst(game);
    game.click("material0");
    game.click("material1");

    game.requests();
    game.click("upgradeButton");
    EXPECT_EQ(game.state().message, "not_enough_gold_charge");
    game.click("messageCancel");
    DataMgr::getInstance().incUserGold(1);
    game.click("upgradeButton");
    EXPECT_EQ(game.state().message, "rare_mat_item");
    game.click("messageCancel");
    EXPECT_THAT(game.requestFlags(), IsEmpty());

    game.click("upgradeButton");
    game.tap("messageOk");
    game.wait(0.1);
    // With this renderer neither the start nor the middle sound is heard, but the one level gained
    // still has its sound.
    EXPECT_THAT(countSounds(game, {Sounds::SOUND_I_START, Sounds::SOUND_I_MID, Sounds::SOUND_I_LEVELUP}),
                ElementsAre(0, 0, 1));
    EXPECT_EQ(game.state().gold, 0);
    EXPECT_EQ(item->lv(), ItemMgr::ITEM_MAX_LEVEL);
    EXPECT_FALSE(material(game, 0));
    EXPECT_EQ(game.find("noMaterials")->shownText(), "The maximum level already.");
    EXPECT_EQ(countText(game), "");
}

TEST(Upgrade, WaitsUnseenUnderTheShopAndLeavesNothingToReopen)
{
    Driver game({.start = Start::Developed, .account = {.gold = 0}});
    openItems(game);
    const ItemPtr item = openUpgrade(game, 2);
    // Held across the visit to the shop: the same popup object is hidden through its alpha and
    // shown again, not closed.
    const Node& popup = game.game().getCustomPopup<PopUpgrade>();
    game.click("material0");
    game.click("upgradeButton");
    game.click("messageOk");
    EXPECT_EQ(popup.alpha(), 0);
    game.click("buyButton0");
    game.click("messageOk");
    game.click("closeButton");
    EXPECT_EQ(popup.alpha(), 1);
    EXPECT_TRUE(game.isOpen("PopAnimalInfo"));

    const int exp = item->exp();
    game.click("upgradeButton");
    game.awaitControl("upgradeButton");
    EXPECT_EQ(item->exp(), exp + 200) << "the material was still chosen";

    // The first two close the upgrade and the animal info; opening and closing the shop afterwards
    // must bring neither back.
    for (const char* button : {"closeButton", "closeButton", "shopButton", "closeButton"})
        game.click(button);
    EXPECT_FALSE(game.isOpen("PopUpgrade") || game.isOpen("PopAnimalInfo"));
}

} // namespace
} // namespace mirrowen::test
