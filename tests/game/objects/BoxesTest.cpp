/*
 * Checks what the animal and item boxes display by flattening their node trees into lists of frame
 * names and texts. The fixture class loads the manager singletons before each test, and a picture
 * finds a worn item there or, for a friend's animal, in the temporary friend data. Several tests
 * fill one box or picture again and again, so anything left over from the previous content turns
 * up in the list. The countdown test also moves the fake clock and taps the stage.
 */
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/objects/ItemBoxA.h"
#include "game/objects/ItemBoxB.h"
#include "game/objects/ItemBoxS.h"
#include "game/views/PopMsgView.h"
#include "game/views/Views.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The frames and numbers on show, bottom first.
std::vector<std::string> shown(const Node& node)
{
    std::vector<std::string> all;
    // A hidden node ends the walk, so its children don't count even if their own flags say
    // visible.
    if (!node.visible())
        return all;
    for (const std::string_view own : {node.frameName(), node.shownText()})
        if (!own.empty())
            all.emplace_back(own);
    // Children follow their parent in child order, so ElementsAre checks the stacking as well as
    // the content.
    for (const auto& child : node.children())
        std::ranges::copy(shown(*child), std::back_inserter(all));
    return all;
}

AnimalPtr makeAnimal(const AnimalRow& row)
{
    return std::make_shared<AnimalData>(row);
}

// The player has a cat that wears item 7, and item 8 to spare.
class Boxes : public EngineFixture {
protected:
    Boxes()
    {
        // The rest test counts its condt from this server time.
        BoardMgr::getInstance().setSvrTime(kNow);
        ItemMgr::getInstance().initItemData(
            {{.idx = 7, .itemcode = 1, .grade = 5, .lv = 12}, {.idx = 8, .itemcode = 1}});
        AnimalMgr::getInstance().initMyAnimalData({{.idx = 3, .code = "ACH01", .lv = 11, .item_idx = 7}});
        cat = AnimalMgr::getInstance().getAnimalDataForIdx(3);
    }

    static ItemPtr item(int idx) { return ItemMgr::getInstance().getItemDataAsIdx(idx); }

    static constexpr std::int64_t kNow = 1'000'000;
    AnimalPtr cat;
};

TEST_F(Boxes, APictureWearsItsKeepersItemAndAnUnknownOneIsASilhouette)
{
    AnimalImg picture(AnimalImg::SIZE_S);
    picture.init(cat);
    EXPECT_THAT(shown(picture), ElementsAre("ACH010001", "animalEqp0000"));
    // Offset and scale carry the same factor 0.7, giving a y of -44.1 and a scale of 0.63.
    EXPECT_DOUBLE_EQ(picture.children()[1]->y(), -63 * 0.7);
    EXPECT_DOUBLE_EQ(picture.children()[1]->scaleX(), 0.9 * 0.7);

    const auto friendsItem = [](int idx, int kind) { return std::make_shared<ItemData>(ItemRow{idx, kind}); };
    FriMgr::getInstance().setTempFriData({}, {.items = {friendsItem(20, 1), friendsItem(21, 999)}});
    // Row by row: item 20 is found among the friend's items; item 21 has kind 999, which has no
    // picture; item 7 exists, but only among the player's own, so it must not appear; an unknown
    // code gives the silhouette without any item; and "itemBoxS" begins a real frame name yet is
    // no animal. Level 10 still has frame 0000, where the cat's level 11 has 0001.
    const std::pair<AnimalRow, std::vector<std::string>> friends[] = {
        {{.code = "ACH01", .lv = 10, .item_idx = 20}, {"ACH010000", "animalEqp0000"}},
        {{.code = "ACH01", .item_idx = 21}, {"ACH010000"}},
        {{.code = "ACH01", .item_idx = 7}, {"ACH010000"}},
        {{.code = "AZZ99", .item_idx = 20}, {"blind0000"}},
        {{.code = "itemBoxS", .item_idx = 20}, {"blind0000"}},
    };
    for (const auto& [row, frames] : friends) {
        picture.init(makeAnimal(row), AnimalImg::Keeper::Friend);
        EXPECT_EQ(shown(picture), frames);
    }
    picture.initColl("ACH01", 9);
    EXPECT_THAT(shown(picture), ElementsAre("blind0000"));
}

TEST_F(Boxes, AUnicornsHornLiesOverTheItemItWearsAndOnlyThen)
{
    AnimalImg picture(AnimalImg::SIZE_B);
    // No keeper is passed, so item 7 is looked up among the player's own items although this
    // animal isn't in the manager.
    picture.init(makeAnimal({.code = "ASW01", .lv = 11, .item_idx = 7}));
    EXPECT_THAT(shown(picture), ElementsAre("ASW010001", "animalEqp0000", "overHatASW010001"));
    picture.setEqp(nullptr);
    EXPECT_THAT(shown(picture), ElementsAre("ASW010001"));
    picture.initColl("ASW01", 5);
    EXPECT_THAT(shown(picture), ElementsAre("ASW010005"));
    // The same item on a cat brings no third layer, so the horn depends on the animal and not on
    // the item.
    picture.init(cat);
    EXPECT_THAT(shown(picture), ElementsAre("ACH010001", "animalEqp0000"));
}

TEST_F(Boxes, BreathingTurnsAtBothEnds)
{
    AnimalImg picture(AnimalImg::SIZE_S);
    picture.initAni();
    std::vector<double> heights;
    // Each enterHandler call is one step of the breathing, so no clock is needed. The tolerance
    // leaves room for a turn that falls between two steps.
    for (int frame = 0; frame < 200; ++frame) {
        picture.enterHandler();
        heights.push_back(picture.scaleY());
    }
    EXPECT_NEAR(std::ranges::min(heights), 0.77, 0.0013);
    EXPECT_NEAR(std::ranges::max(heights), 0.8, 0.0013);
}

TEST_F(Boxes, ASmallBoxKeepsItsSizeAndNothingOfWhatItShowedBefore)
{
    ItemBoxS box;
    cat->newF = cat->favF = true;
    box.initAnimal(cat, true);
    EXPECT_THAT(shown(box), ElementsAre("itemBoxS0001", "ACH010001", "animalEqp0000", "gradeMarkS0000", "lvBgS0000",
                                        "11", "lockMark0000", "newMark0000"));
    // Marks and labels must not widen the box: it stays 90 by 90 around its origin, whatever it
    // holds.
    EXPECT_EQ(box.bounds(), (Rect{-45, -45, 90, 90}));
    EXPECT_EQ(box.getAreaStr(), "H");

    box.initItem(item(7));
    EXPECT_THAT(shown(box), IsSupersetOf({"levelMarkS0000", "12", "gradeMarkS0005"}));
    // The superset check above would let leftovers of the animal pass, so they are ruled out here.
    EXPECT_THAT(shown(box), testing::Each(testing::Not(testing::AnyOf("lockMark0000", "ACH010001", "11"))));
    EXPECT_FALSE(box.getAnimalData());

    MainConfig::LANG = Lang::Ja;
    box.initAnimal(AnimalData::makeEvolutionStar());
    // Unlocking a filled box leaves its content alone. After the real lock below, which drops the
    // content, unlocking shows the bare background.
    box.setLock(false);
    EXPECT_THAT(shown(box), ElementsAre("itemBoxS0001", "coinObjS0004"));
    EXPECT_EQ(box.getAreaStr(), "");

    box.setLock(true);
    box.setLockLv(4);
    EXPECT_THAT(shown(box), ElementsAre("itemBoxS0003", "levelMarkS0000", "4"));
    EXPECT_EQ(box.getItemIdx(), -1);
    box.setLock(false);
    EXPECT_THAT(shown(box), ElementsAre("itemBoxS0000"));
}

TEST_F(Boxes, TheEquippedMarkFollowsTheWearerOrTheSlot)
{
    ItemBoxS box;
    // Gives whether the equipped mark is the topmost thing on show, and which background the box
    // has.
    const auto check = [&](const AnimalPtr& animal) {
        box.chkEqp(animal);
        return std::pair(shown(box).back() == "eqpMark0001", box.background());
    };
    box.initItem(item(7));
    // Item 7 is worn by the cat, so it is marked even with no animal given; the selected
    // background needs the wearer itself.
    EXPECT_EQ(check(nullptr), std::pair(true, ItemBoxS::BG_NORMAL));
    EXPECT_EQ(check(cat), std::pair(true, ItemBoxS::BG_SELECTED));
    box.initItem(item(8));
    EXPECT_EQ(check(cat), std::pair(false, ItemBoxS::BG_SELECTED));
    box.initAnimal(cat);
    EXPECT_EQ(check(cat), std::pair(false, ItemBoxS::BG_NORMAL));
    // For an animal the mark follows the background: the cat has none on BG_NORMAL and gets one on
    // BG_IN_USE.
    box.updateBg(ItemBoxS::BG_IN_USE);
    EXPECT_EQ(check(cat), std::pair(true, ItemBoxS::BG_IN_USE));
}

// Takes the place of the message popup and keeps the price of each offer to end a rest, in the
// order of the taps.
struct PriceRecorder : Owner, PopMsgView {
    void init(std::string_view key, const MsgValue&, const MsgValue& price) override
    {
        EXPECT_EQ(key, "contest_remove_limit");
        prices.push_back(std::get<std::int64_t>(price));
    }
    void showLoading() override {}
    void hideLoading() override {}

    std::vector<std::int64_t> prices;
};

TEST_F(Boxes, ARestCountsDownAndGetsCheaperToEnd)
{
    PriceRecorder messages;
    views().popMsg = messages;
    auto& box = stage.place<ItemBoxA>({100, 100}, ItemBoxA::POS_LIST);
    const Point button{100, 123};
    // 3725 s is 1 h, 2 min and 5 s, hence the first countdown.
    cat->condt = kNow + 3725;
    box.initAnimal(cat);
    // The skips add up: 3725 - 1925 leaves 1800 s, and 900 more leave 900 s. The taps at these
    // three moments ask for 10, 5 and 2.
    for (const auto& [skipped, countdown] : {std::pair{0, "01:02:05"}, {1925, "00:30:00"}, {900, "00:15:00"}}) {
        fake.skip(skipped);
        box.update();
        EXPECT_THAT(shown(box), Contains(countdown));
        tap(button);
    }
    down(button);
    // Released 20 to the side, the press must not count as a tap; a fourth price in the list below
    // would betray it.
    up(button + Point{20, 0}); // as when the list is dragged by it

    // One second more than the 900 left, so the rest is over, leftT is -1 and the tap offers
    // nothing.
    fake.skip(901);
    box.update();
    tap(button);
    EXPECT_EQ(box.leftT(), -1);
    EXPECT_THAT(messages.prices, ElementsAre(10, 5, 2));

    // Filled afresh with a rest already over, the box starts at 0 instead of -1.
    box.initAnimal(cat);
    EXPECT_EQ(box.leftT(), 0);
    // The recorder is a local of this test, so views() must let go of it before it is destroyed.
    views().popMsg = {};
}

TEST_F(Boxes, ABigBoxShowsOneThingAtATime)
{
    ItemBoxB slot(ItemBoxB::TYPE_EVOL);
    slot.initAnimal(cat);
    EXPECT_THAT(shown(slot), IsSupersetOf({"ACH010001", "gradeMark0000", "11", "chkMark0000"}));
    slot.initAnimal(AnimalData::makeEvolutionStar());
    EXPECT_THAT(shown(slot), ElementsAre("collBoxjBg0000", "coinObj0002", "chkMark0000"));
    // An empty slot loses chkMark0000 too, which the evolution star still had.
    slot.initAnimal(nullptr);
    EXPECT_THAT(shown(slot), ElementsAre("collBoxjBg0000", "animalMark0000"));

    ItemBoxB page(ItemBoxB::TYPE_COLLECT);
    page.initCollAnimal(ItemBoxB::Stage::Reached, "ACH01", 3, 0);
    EXPECT_THAT(shown(page), ElementsAre("collBoxjBg0000", "ACH010003", "gradeMark0000"));
    page.initCollAnimal(ItemBoxB::Stage::Locked);
    EXPECT_THAT(shown(page), ElementsAre("collBoxjBg0000", "collBoxMark0000"));
    page.initCollAnimal(ItemBoxB::Stage::None);
    EXPECT_THAT(shown(page), ElementsAre("collBoxEmpty0000"));
    // Stage::None swaps even the background, so this checks the way back from it, and that a 0 as
    // third argument is a real frame and not a missing one.
    page.initCollAnimal(ItemBoxB::Stage::Reached, "ACH01", 0, 0);
    EXPECT_THAT(shown(page), ElementsAre("collBoxjBg0000", "ACH010000", "gradeMark0000"));
}

} // namespace
} // namespace mirrowen::test
