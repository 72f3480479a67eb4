// The shop and the heart shop: every way to pay for a draw, the packs, and the refusals.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/manager/SoundMgr.h"
#include "support/AnotherRun.h"
#include "support/CageVisit.h"
#include "support/TownPlay.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

// These tests play the shop through a Driver, clicking the same buttons a player would and then
// comparing the game's state, its managers and its requests. Paid draws and packs go through
// buy(), which passes the shop's question, while draws by coupon, by heart or for free are clicked
// directly because nothing is asked. takeCards() then closes the reveal, which has to happen
// before the next click on the shop. Refusals open a message instead of a reveal. The wait here is
// in seconds: 10,800 is the three hours that the button counts down from.
constexpr double kFreeDrawWait = 10'800;

int animals()
{
    return AnimalMgr::getInstance().getAnimalNum();
}

int items()
{
    return ItemMgr::getInstance().getItemDataNum();
}

// What a buy button shows: the pictures and numbers on it.
std::vector<std::string> face(const Driver& game, std::string_view buttonName)
{
    // The button has to be on screen, as it is used without a check.
    const Node* button = game.find(buttonName);
    std::vector<std::string> shown;
    for (const auto& entry : game.tree()) {
        const Node& node = *entry.node;
        // A child of a node that shows text is left out, so a text counts once and not again for
        // its parts. A picture has no text and gives its frame name.
        if (&node != button && button->contains(node) && node.parent()->shownText().empty())
            shown.emplace_back(node.shownText().empty() ? node.frameName() : node.shownText());
    }
    return shown;
}

// Passes only the question. Whether cards or a refusal follow is for the caller to check.
void buy(Driver& game, std::string_view button)
{
    game.click(button);
    EXPECT_EQ(game.state().message, "buy_shop_item");
    game.click("messageOk");
}

// Goes through the reveal, and answers how many cards it had.
int takeCards(Driver& game)
{
    // Stays 0 when no reveal has opened, so comparing the count also proves that the draw took
    // place.
    int cards = 0;
    for (; game.isOpen("PopNewInfo"); ++cards)
        game.click("revealOk");
    return cards;
}

TEST(Shop, DrawsAndPacksArePaidForAndKeptByTheServer)
{
    const TempFolder data;
    const DriverOptions options{.start = Start::Developed, .data = data.path()};
    // The purchases run apart from the later Driver, which shares only the data folder with them.
    inAnotherRun([&] {
        Driver game(options);
        const Driver::State before = game.state();
        tapPlot(game, "S0");
        EXPECT_THAT(face(game, "buyButton1"), ElementsAre("buyMark0000", "3000"));
        game.click("buyButton1");
        game.click("messageCancel");
        EXPECT_EQ(game.state().gold, before.gold);

        // Forgotten after the cancelled attempt, so the sound heard next belongs to the purchase.
        game.forgetSounds();
        buy(game, "buyButton1");
        EXPECT_TRUE(game.heard(Sounds::SOUND_BUY));
        EXPECT_EQ(takeCards(game), 1);
        buy(game, "buyButton5");
        EXPECT_EQ(takeCards(game), 5);
        game.click("shopItemTab");
        buy(game, "buyButton3");
        EXPECT_EQ(takeCards(game), 5);
        buy(game, "buyButton4");
        EXPECT_EQ(takeCards(game), 1);
        EXPECT_EQ(game.state().gold, before.gold - 3000 - 48'000);
        EXPECT_EQ(game.state().ruby, before.ruby - 400 - 100);

        game.click("feedButton");
        buy(game, "buyButton2");
        game.click("shopGoldTab");
        buy(game, "buyButton0");
        EXPECT_EQ(game.state().feed, before.feed + 220'000);
        // The draws took 51,000 and the gold pack gave 3,000 back, which leaves 48,000 spent. The
        // two packs together cost the 510 rubies below.
        EXPECT_EQ(game.state().gold, before.gold - 48'000);
        EXPECT_EQ(game.state().ruby, before.ruby - 500 - 510);
        game.click("closeButton");
        game.awaitControl("menuButton");
        ASSERT_TRUE(game.storage.write("expected", fmt::format("{} {} {}", animals(), items(), game.state().ruby)));
    });

    Driver game(options);
    EXPECT_EQ(game.storage.read("expected"), fmt::format("{} {} {}", animals(), items(), game.state().ruby));
}

TEST(Shop, CouponsAndFreeDrawsCostNothingAndAskNothing)
{
    // With no gold at all, a draw that wrongly charged its price could not go through.
    Driver game({.start = Start::Developed, .account = {.gold = 0}});
    const int owned = animals();
    game.click("shopButton");
    EXPECT_THAT(face(game, "buyButton2"), ElementsAre("drawBtnTxt0000", "01"));
    game.click("buyButton2");
    EXPECT_EQ(takeCards(game), 1);
    EXPECT_THAT(face(game, "buyButton2"), ElementsAre("buyMark0000", "12000"));
    // The coupon is used up, but the free draw still keeps the mark on the tab. It goes once both
    // are spent.
    EXPECT_TRUE(game.find("shopAnimalTabMark"));

    EXPECT_THAT(face(game, "buyButton0"), ElementsAre("freeTxt0000"));
    game.click("buyButton0");
    EXPECT_EQ(takeCards(game), 1);
    EXPECT_EQ(animals(), owned + 2);
    EXPECT_EQ(game.state().gold, 0);
    EXPECT_THAT(face(game, "buyButton0"), ElementsAre("timeMark0000", MatchesRegex("02:59:5.")));
    EXPECT_FALSE(game.find("shopAnimalTabMark"));
    EXPECT_TRUE(game.find("shopItemTabMark"));

    // Drops the requests made so far, so the check below sees only the click on a button that is
    // still waiting.
    game.requests();
    game.click("buyButton0");
    EXPECT_THAT(game.requestFlags(), IsEmpty());
    game.click("shopItemTab");
    EXPECT_THAT(face(game, "buyButton0"), ElementsAre("freeTxt0000")) << "each tab has its own wait";
    game.click("shopAnimalTab");
    game.skip(kFreeDrawWait);
    game.wait(1);
    game.click("buyButton0");
    EXPECT_EQ(takeCards(game), 1);
}

TEST(Shop, ARowDoesNotKeepACouponThatHasGone)
{
    Driver game({.start = Start::Developed});
    DataMgr::getInstance().free_a_g1 = 3; // the server knows better, and says so with the heart draw
    game.click("shopButton");
    EXPECT_THAT(face(game, "buyButton1"), Contains("03"));
    game.click("closeButton");
    game.click("heartButton");
    game.click("heartBuyButton1");
    takeCards(game);
    game.click("closeButton");

    game.click("shopButton");
    game.click("buyButton1");
    // A coupon would have drawn without asking, so the question shows that the row is back to its
    // price.
    EXPECT_EQ(game.state().message, "buy_shop_item");
}

TEST(Shop, ShortMoneyAndFullSlotsAreRefusedBeforeAnyRequest)
{
    Driver game({.start = Start::Developed, .account = {.gold = 3000, .rubies = 0, .hearts = 5}});
    // Expects the message, closes it with the given answer and checks that no purchase was sent.
    // Requests from an earlier, successful draw must be cleared first.
    const auto expectRefusal = [&](std::string_view message, std::string_view answer) {
        EXPECT_EQ(game.state().message, message);
        game.click(answer);
        EXPECT_THAT(game.requestFlags(), Not(Contains(testing::AnyOf("draw_item", "buy_shop"))));
    };
    game.click("shopButton");
    buy(game, "buyButton1");
    EXPECT_EQ(takeCards(game), 1) << "the exact price is enough";
    game.requests();
    buy(game, "buyButton4");
    expectRefusal("not_enough_ruby", "messageOk");
    // The gold is now 0. Accepting this message leads to the gold tab, where the same button name
    // stands for a pack paid in rubies.
    buy(game, "buyButton1");
    expectRefusal("not_enough_gold_charge", "messageOk");
    EXPECT_TRUE(game.find("goldTabBtn0000"));
    buy(game, "buyButton1");
    expectRefusal("not_enough_ruby", "messageOk");

    DataMgr& data = DataMgr::getInstance();
    // Leaves room for at least one animal but not for five. Counting 15 slots and five more a
    // level, 23 animals give (23 - 15) / 5 + 1 = 2, so 25 slots: too few for 28, enough for the
    // single heart draw at the end. An exact multiple of five would leave room for five, which the
    // assertion below catches.
    data.setSlotLevels((animals() - 15) / 5 + 1, 0);
    ASSERT_EQ(items(), data.getMaxItemSlotCnt());
    ASSERT_LT(data.getMaxAnimalSlotCnt(), animals() + 5);
    game.click("shopAnimalTab");
    // Gold and rubies are both 0 here, so this message also shows that slots are checked before
    // money.
    buy(game, "buyButton3");
    expectRefusal("not_enough_slot_animal", "messageCancel");
    game.click("shopItemTab");
    // Even a free draw needs a slot.
    game.click("buyButton0");
    expectRefusal("not_enough_slot_item", "messageCancel");
    game.click("closeButton");

    game.click("heartButton");
    game.click("heartBuyButton1");
    expectRefusal("not_enough_slot_item", "messageCancel");
    game.click("heartBuyButton2");
    expectRefusal("not_enough_heart", "messageOk");
    const int owned = animals();
    // Takes all five hearts, the exact price, and fits in the room left above.
    game.click("heartBuyButton0");
    EXPECT_EQ(takeCards(game), 1);
    EXPECT_EQ(animals(), owned + 1);
    EXPECT_EQ(game.state().heart, 0);
    EXPECT_EQ(game.find("heartsHeld")->shownText(), "0");
}

TEST(Shop, ADrawFromInsideACageLeadsBackToIt)
{
    Driver game({.start = Start::Developed});
    const int owned = animals();
    enterCage(game, 0);
    game.click("shopButton");
    buy(game, "buyButton3");
    EXPECT_EQ(takeCards(game), 5);
    EXPECT_EQ(animals(), owned + 5);

    for (const char* wall : {"tnkButton", "nasButton"}) {
        // Cleared for each wall, so the second cannot pass on the request of the first.
        game.requests();
        game.click(wall);
        game.closeStandIn();
        game.wait(0.2);
        EXPECT_THAT(game.requestFlags(), Contains("upruby")) << wall;
    }
    game.click("closeButton");
    // The check in the loop has already taken the earlier requests, so this one covers only the
    // closing of the shop.
    EXPECT_THAT(game.requestFlags(), Not(Contains("upruby")));
    EXPECT_FALSE(game.find("menuButton")) << "the town stays away";
    game.click("backButton");
    game.awaitScreen(ScreenKey::kTown);
}

} // namespace
} // namespace mirrowen::test
