// The reveal of drawn animals and items: the box, the cards, and the light of each grade.
#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/Armature.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalData.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundNames.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopNewInfo.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

// Follows the reveal popup from its box to its last card, opened either by a purchase in the shop
// or directly with a list of results. The looks are read from the animation that runs on a named
// part of a skeleton, and lookOf gives an empty text when that skeleton is not on the stage. The
// light test relies on this, as the lower grades have no look to name. Cards come one after
// another, each closed by its OK, and the popup closes itself after the last.
std::string_view lookOf(const Driver& game, std::string_view skeleton, std::string_view bone)
{
    const auto* armature = dynamic_cast<Armature*>(game.find(skeleton));
    return armature ? armature->childArmature(bone).animation() : "";
}

// The emitters lie beside the light and not inside it, so the children of its parent are searched.
// The cast gives null for other nodes, and an emitter that has stopped is left out.
int runningEmitters(const Node& light)
{
    return static_cast<int>(std::ranges::count_if(light.parent()->children(), [](const auto& child) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(child.get());
        return emitter && emitter->emitting();
    }));
}

TEST(Reveal, ADrawOpensItsBoxOnceAndShowsACardForEachResult)
{
    struct Draw {
        std::string_view tab;
        int offer;
        std::string_view box, look, title;
        int cards;
    };
    // The look of the box goes with the offer and not with the number of cards: b3 stands for five
    // animals in one shop and for a single item in the other.
    const Draw kDraws[] = {
        {Const::SHOP_ANIMAL, 1, "A_show_01", "b1", "revealTitle0002", 1},
        {Const::SHOP_ANIMAL, 5, "A_show_01", "b3", "revealTitle0002", 5},
        {Const::SHOP_ITEM, 3, "A_show_02", "b2", "revealTitle0001", 5},
        {Const::SHOP_ITEM, 4, "A_show_02", "b3", "revealTitle0001", 1},
    };
    Driver game({.start = Start::Developed});
    // All draws share one game, so each must leave the stage ready for the next purchase.
    for (const Draw& draw : kDraws) {
        SCOPED_TRACE(testing::Message() << draw.tab << draw.offer);
        game.forgetSounds();
        game.game().showCustomPopup(draw.tab);
        game.click("buyButton" + std::to_string(draw.offer));
        game.tap("messageOk");
        // Half a second in, the box is still playing: its body and its cover carry the same look,
        // and no OK may be there yet.
        game.wait(0.5);
        EXPECT_EQ(lookOf(game, draw.box, "box"), draw.look);
        EXPECT_EQ(lookOf(game, draw.box, "box_cover"), draw.look);
        EXPECT_TRUE(game.heard(Sounds::SOUND_DRAW1));
        EXPECT_FALSE(game.find("revealOk"));

        int cards = 0;
        // Ends when the popup closes itself. Until then each turn has to bring a new card within
        // the limit of 1.5, or the await fails.
        while (game.isOpen("PopNewInfo")) {
            game.await(
                "a card", [&] { return game.find("revealFlash") != nullptr; }, 1.5);
            EXPECT_FALSE(game.find(draw.box));
            EXPECT_TRUE(game.find(draw.title));
            EXPECT_EQ(game.find("revealName") != nullptr, draw.tab == Const::SHOP_ANIMAL);
            // Compares with the count before it is raised: the first card must come without this
            // sound, and the second and later ones with it. Forgetting the sounds right after lets
            // each turn hear only its own.
            EXPECT_EQ(game.heard(Sounds::SOUND_ITEM_DRAW2), cards++ > 0);
            game.forgetSounds();
            game.wait(0.9);
            // Aimed at the button's place, 0.9 seconds into the card, and must do nothing. The tap
            // that counts follows 0.15 seconds later.
            game.tap(spots::kRevealOk.centre()); // too soon
            game.wait(0.15);
            game.tap("revealOk");
        }
        EXPECT_EQ(cards, draw.cards);
    }
}

TEST(Reveal, TheLightFollowsEachCardsGrade)
{
    Driver game({.start = Start::Developed});
    // The grades are out of order on purpose of the check: after the c1 of grade 3 comes grade 1,
    // whose card must show no trace of the light before it.
    const std::pair<int, std::string_view> kLooks[] = {{0, ""}, {3, "c1"}, {1, ""}, {4, "c2"}, {5, "c3"}, {2, ""}};
    ItemList items;
    // Takes the first item of each grade. The result is dereferenced unchecked, so the item data
    // must hold each grade from 0 to 5.
    for (const auto& [grade, look] : kLooks)
        items.push_back(*std::ranges::find(ItemMgr::getInstance().getItemDataAll(), grade, &ItemData::gradeNum));
    game.game().showCustomPopup(RevealKey::NEW_ITEM_GOLD1, items);

    auto item = items.begin();
    for (const auto& [grade, look] : kLooks) {
        SCOPED_TRACE(grade);
        game.awaitControl("revealOk");
        EXPECT_EQ(lookOf(game, "A_light2", "light"), look);
        EXPECT_EQ(game.find("A_light1") != nullptr, look.empty());
        // Grades 0 to 2 use A_light1 with one running emitter, and grades 3 to 5 use A_light2 with
        // two.
        EXPECT_EQ(runningEmitters(*game.find(look.empty() ? "A_light1" : "A_light2")), look.empty() ? 1 : 2);
        // The iterator moves on once in each turn, so the items must be revealed in the order of
        // the list and match kLooks one to one.
        EXPECT_EQ(game.find("revealSpeed")->shownText(), std::to_string((*item++)->s_num()));
        game.tap("revealOk");
    }
    EXPECT_FALSE(game.isOpen("PopNewInfo"));
}

TEST(Reveal, SharesItsCardAndEndsWithTheQuestsAndTheWaitingMessage)
{
    Driver game({.start = Start::Developed});
    const AnimalList animal{AnimalMgr::getInstance().getFarmAnimalData(AnimalData::kStorage).front()};

    // In the tutorial the reveal shares nothing and ends without a quest toast. The flag is
    // lowered again before the second half, where both must happen.
    DataMgr::getInstance().tutoFlag = true;
    game.game().showCustomPopup(PopNewInfo::EVOL_ANIMAL, animal);
    game.click("revealShare");
    game.click("revealOk");
    EXPECT_THAT(game.desktop.shares, testing::IsEmpty());
    EXPECT_FALSE(game.findByText("Achieve Quest"));
    DataMgr::getInstance().tutoFlag = false;

    PopMsg& message = PopMsg::getInstance();
    message.init("not_enough_ruby");
    // Queued behind the first message, which is then closed. The second has to be on show once the
    // reveal is over.
    message.reinit("item_max_level");
    message.destroy(false);
    game.game().showCustomPopup(RevealKey::NEW_ANIMAL_RUBY1, animal);
    game.click("revealShare");
    ASSERT_EQ(game.desktop.shares.size(), 1U);
    EXPECT_THAT(game.desktop.shares[0].text, testing::HasSubstr("Tester obtained new items! My Mirrowen!"));
    EXPECT_TRUE(game.desktop.shares[0].picture);
    game.closeStandIn();
    game.click("revealOk");
    EXPECT_TRUE(game.findByText("Achieve Quest"));
    EXPECT_EQ(game.state().message, "item_max_level");

    // With nothing to reveal, the popup must not stay open, since there is no card whose OK could
    // close it.
    game.game().showCustomPopup(RevealKey::NEW_ITEM_GOLD1, ItemList{});
    EXPECT_FALSE(game.isOpen("PopNewInfo"));
}

} // namespace
} // namespace mirrowen::test
