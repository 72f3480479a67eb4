// The message box: its whole catalogue, its queue and chains, and the messages that must not get lost.
#include "engine/text/TextField.h"
#include "game/custom/InGameConst.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/message/MessageCatalogue.h"
#include "game/views/AnimalAniView.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

namespace mirrowen::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

PopMsg& box()
{
    return PopMsg::getInstance();
}

const TextField& textField(const Driver& game)
{
    return dynamic_cast<const TextField&>(*game.find("messageText"));
}

std::string textOf(const Driver& game)
{
    return std::string(textField(game).shownText());
}

// The key that is open after OK.
std::string confirm(Driver& game)
{
    game.click("messageOk");
    return game.state().message;
}

TownPtr cage(int number)
{
    return TownMgr::getInstance().getFarmDataAll().at(number);
}

// The projection lets find compare each record's grade with the number. The grade has to occur in
// the table, as the result is dereferenced without a check.
ItemPtr itemOfGrade(int gradeNum)
{
    return *std::ranges::find(ItemMgr::getInstance().getItemDataAll(), gradeNum, &ItemData::gradeNum);
}

// A message reads nothing of a sprite but its record.
struct StillSprite : AnimalAniView, Owner {
    // Read from the managers when the sprite is made, so a Driver with an account has to exist
    // first, and the first cage must hold an animal.
    AnimalPtr animal = AnimalMgr::getInstance().getFarmAnimalData(cage(0)->idx).front();

    AnimalPtr getAnimalData() const override { return animal; }
    void changeAnimalSkin() override {}
    void destroy() override {}
    void setSelectAni(bool) override {}
    void dropAnimal() override {}
    void showLevelUi(bool) override {}
    void updateLevelUI(bool, bool) override {}
    void eatAni(bool) override {}
    void chkInitAct() override {}
    bool chkHit(double, double) const override { return false; }
    void cleanAct() override {}
    bool dropNeedObjAct(int) override { return false; }
    void startFever() override {}
    void endFever() override {}
};

// On the long side of what each key is given in play.
MessageValues sampleValues(std::string_view key, StillSprite& sprite)
{
    // The line ends are \r\n on purpose: the catalogue test checks that no \r reaches the screen.
    const std::string notice = tr("새해 복 많이 받으세요!\r\n모든 분께 선물을 드립니다.",
                                  "Happy New Year!\r\nHere is a gift for every keeper.",
                                  "あけましておめでとう！\r\nみなさんにプレゼントです。");
    const RewardSummary reward{.gold = 24000, .feed = 18000, .exp = 350, .ruby = 10, .i2 = 1};
    // The whole map is built on each call, whichever key is asked for. Cage 6 and an item of grade
    // SSS must therefore exist even for a key that uses neither.
    const std::map<std::string_view, MessageValues> samples{
        {"buy_townobj", {tr("숲속우리", "Forest cage", "森ケージ")}},
        {"upg_townobj", {tr("최대 동물 6마리\n골드 +1200", "Up to 6 animals\nGold +1200", "最大6匹\nゴールド +1200")}},
        {"sell_farm", {cage(6)}},
        {"sell_animal", {sprite.animal}},
        {"feed_to_evol", {Ref<AnimalAniView>(sprite), FeedPlan{.lv = 50}}},
        {"contest_remove_limit", {sprite.animal, 10}},
        {"sell_item", {itemOfGrade(Const::GRADE_NUM_SSS)}},
        {"buy_shop_item", {Const::SHOP_ANIMAL, 3}},
        {"extend_slot", {Const::INFO_ITEM, 26}},
        {"ret_park_msg", {reward}},
        {"ret_share_evt", {RewardSummary{.ruby = 30}}},
        {"notice", {notice}},
        {"sp_anim_1", {notice}},
        {"sp_item_1", {notice}},
    };
    // A key without an entry gets a single number, which stands in for a price or an amount where
    // the text has one.
    return samples.contains(key) ? samples.at(key) : MessageValues{12000};
}

// The parameter is the language the game runs in.
class MessageCatalogue : public testing::TestWithParam<std::string> {};

TEST_P(MessageCatalogue, EveryMessageFitsItsBoxAtAReadableSize)
{
    Driver game({.start = Start::Developed, .lang = GetParam()});
    StillSprite sprite;
    std::set<std::string_view> keys;
    for (const Message* message : allMessages()) {
        SCOPED_TRACE(message->key);
        keys.insert(message->key);
        const MessageValues values = sampleValues(message->key, sprite);
        // Messages are put into the box one after another without closing it, since init replaces
        // what is shown.
        box().init(message->key, values.first, values.second);

        const TextField& field = textField(game);
        EXPECT_FALSE(field.overflows());
        // The overflow check alone would accept a text that fits because it is shown too small to
        // read.
        EXPECT_GE(field.shownSize(), 14);
        EXPECT_THAT(textOf(game), Not(IsEmpty()));
        // A brace left over means a placeholder that was not filled, and a < means a tag that was
        // shown as text. None of the sample texts holds these characters, so a hit comes from the
        // catalogue.
        EXPECT_EQ(textOf(game).find_first_of("{}<\r"), std::string::npos) << textOf(game);
    }
    // The keys are gathered in a set, so a key listed twice counts once and this number falls
    // short. A message added to the catalogue has to raise it.
    EXPECT_EQ(keys.size(), 70U);
    EXPECT_THROW(box().init("no_such_key"), std::invalid_argument);
}

// The language becomes the end of the test's name, so a failure tells which translation does not
// fit.
INSTANTIATE_TEST_SUITE_P(Languages, MessageCatalogue, testing::Values("ko", "en", "ja"),
                         [](const auto& test) { return test.param; });

TEST(Messages, ValuesEnterTheTexts)
{
    Driver game({.start = Start::Developed});
    StillSprite sprite; // of level 42
    const ShopData& feed = *ItemMgr::getInstance().getShopData(Const::SHOP_FEED, 3);
    // Without a bonus the expected sum below would not show whether the bonus is counted.
    ASSERT_GT(feed.bonus, 0);

    // Parts of a reward that are zero get no line: 400 gold and 10 experience give two lines, and
    // an empty reward leaves the heading alone. A notice is not treated as a format, so its own {}
    // stays, while \r goes and \n is kept, even at the end.
    const std::vector<std::tuple<std::string_view, MessageValues, std::string>> cases{
        {"ret_park_msg", {RewardSummary{.gold = 400, .exp = 10}}, "Reward acquisition!\n400 Gold\n10 EXP"},
        {"ret_share_evt", {RewardSummary{}}, "Reward acquisition!"},
        {"sell_animal", {sprite.animal}, "Do you want to sell the selected animal to 4200 gold?"},
        {"extend_slot", {Const::INFO_ITEM, 5}, "Do you want to extend the five slots in 150ruby?"},
        {"buy_shop_item", {Const::SHOP_FEED, 3}, fmt::format("Do you want to buy a {} feed?", feed.value + feed.bonus)},
        {"notice", {std::string("One {}\r\nTwo\r\n")}, "One {}\nTwo\n"},
    };
    for (const auto& [key, values, text] : cases) {
        box().init(key, values.first, values.second);
        EXPECT_EQ(textOf(game), text);
    }

    // The first level is the animal's own and the second comes from the plan.
    box().init("feed_to_evol", Ref<AnimalAniView>(sprite), FeedPlan{.lv = 50});
    EXPECT_THAT(textOf(game), HasSubstr(" Lv.42 > Lv.50\n"));
}

TEST(Messages, WaitingMessagesComeInOrderHoweverEachIsClosed)
{
    Driver game({.start = Start::Developed});
    // Unlike init, reinit lets an open message stay and puts the new one behind it. A second text
    // of "Y" gives the box its cancel button, which "second" needs below; an empty one does not.
    box().reinit("notice", std::string("first"), std::string());
    box().reinit("notice", std::string("second"), std::string("Y"));
    box().reinit("notice", std::string("third"));
    box().reinit("notice", std::string("fourth"));
    game.wait(0.5);
    EXPECT_EQ(textOf(game), "first");
    EXPECT_FALSE(game.find("messageCancel"));
    const Rect ok = game.find("messageOk")->stageBounds();
    EXPECT_EQ(ok.centre(), spots::kMessageOkCentre);
    // An intersection equal to the button itself means that the button lies wholly inside the
    // tutorial's spot.
    EXPECT_EQ(ok.intersection(spots::kMessageOk), ok);

    box().init("not_enough_ruby"); // it takes the first one's place, and leaves the queue alone
    game.wait(0.5);
    game.forgetSounds();
    game.click("messageOk");
    // OK makes no click sound here, whereas cancel does. The sounds were forgotten just before, so
    // that nothing earlier is counted.
    EXPECT_FALSE(game.heard(Sounds::SOUND_CLICK));
    // "first" was replaced, not put back into the queue, so the next in line is "second".
    EXPECT_EQ(textOf(game), "second");

    game.click("messageCancel");
    EXPECT_TRUE(game.heard(Sounds::SOUND_CLICK));
    EXPECT_EQ(textOf(game), "third");

    // Closing with false does not bring up the next message. It stays queued until chkNextPopup
    // asks for it.
    box().destroy(false);
    EXPECT_EQ(game.state().message, "");
    box().chkNextPopup();
    EXPECT_EQ(textOf(game), "fourth");
    game.back();
    EXPECT_EQ(game.state().message, "");
}

TEST(Messages, TheBackKeyClosesWithoutActingEvenUnderAFinger)
{
    Driver game({.start = Start::Developed});
    box().init("ver_err", std::string("9.0.0"));
    game.wait(0.5);
    // This message stays open after OK, and each OK opens the market link once more, hence two
    // links for two clicks.
    EXPECT_EQ(confirm(game), "ver_err");
    EXPECT_EQ(confirm(game), "ver_err");
    EXPECT_THAT(game.desktop.links, ElementsAre(StartsWith("market:"), StartsWith("market:")));

    box().init("err_custno_exit");
    game.wait(0.5);
    // The finger goes down on OK, the back key closes the box, and then the finger lifts. That
    // release must not count as a press, since OK on this message quits the game.
    game.down(0, spots::kMessageOkCentre);
    game.back();
    game.waitFrames(1);
    game.up(0);
    EXPECT_EQ(game.state().message, "");
    EXPECT_FALSE(game.desktop.quitRequested());

    // The same message again, now with a full tap, proves that OK does quit and that the check
    // above was not passed by a dead button.
    box().init("err_custno_exit");
    game.wait(0.5);
    game.tap("messageOk");
    EXPECT_TRUE(game.desktop.quitRequested());
}

TEST(Messages, AChainCarriesItsRecordToTheEnd)
{
    Driver game({.start = Start::Developed});
    // The item is handed over once, at the first message. The price in the second text shows that
    // the record travelled along the chain.
    box().init("rare_sell_item", itemOfGrade(Const::GRADE_NUM_S));
    EXPECT_EQ(confirm(game), "sell_item");
    EXPECT_THAT(textOf(game), HasSubstr("1000 gold"));

    game.requests();
    box().init("sell_farm", cage(3));
    EXPECT_EQ(confirm(game), "sell_farm2") << "a cage of level 1 needs no further warning";
    game.click("messageCancel");
    EXPECT_THAT(game.requests(), IsEmpty());

    // Cage 6 gets one question more than cage 3 did, and the sale is sent after the last OK. The
    // request goes out once, and the cage's own record then has no area.
    box().init("sell_farm", cage(6));
    EXPECT_EQ(confirm(game), "sell_farm1_1");
    EXPECT_EQ(confirm(game), "sell_farm2");
    EXPECT_EQ(confirm(game), "");
    EXPECT_THAT(game.requestFlags(), ElementsAre("sell_farm"));
    EXPECT_EQ(cage(6)->area(), Const::AREA_NONE);
}

TEST(Messages, AGiftWithoutRoomLeadsToMoreSlotsWhileTheQueueWaits)
{
    Driver game({.start = Start::Developed});
    DataMgr& data = DataMgr::getInstance();
    const int slotLevel = data.animalSlotLv();
    // With the slot level put down to 0, the animals the account already has leave no room for the
    // gift.
    data.setSlotLevels(0, data.itemSlotLv());
    game.requests();

    box().reinit("sp_anim_1", std::string("A gift!"), std::string("Y"));
    box().reinit("notice", std::string("later"));
    EXPECT_EQ(confirm(game), "not_enough_slot_animal");
    EXPECT_THAT(textOf(game), HasSubstr("Enlarge slot"));
    // The messages that follow from the gift come before the one that was queued. "later" has to
    // wait until this chain ends, here by the cancel, and nothing is sent to the server up to
    // then.
    EXPECT_EQ(confirm(game), "extend_slot");
    EXPECT_THAT(game.requests(), IsEmpty());
    game.click("messageCancel");
    EXPECT_EQ(textOf(game), "later");

    // The level the account really had is passed here, not the 0 set above, so the extension leads
    // to slotLevel + 1.
    box().init("extend_slot", Const::INFO_ANIMAL, slotLevel);
    EXPECT_EQ(confirm(game), "extend_slot_succ");
    EXPECT_EQ(data.animalSlotLv(), slotLevel + 1);

    // At the highest level there is nothing to extend: the text asks for a sale instead, and OK
    // closes the box without leading on to extend_slot.
    data.setSlotLevels(slotLevel, InGameConst::kMaxSlotLevel);
    box().init("not_enough_slot_item");
    EXPECT_EQ(textOf(game), "Not enough item slot. Please sell some items.");
    EXPECT_EQ(confirm(game), "");
}

// A change of screen can close a popup under its question.
TEST(Messages, OkDoesNothingForAPopupThatIsNotOpen)
{
    Driver game({.start = Start::Developed});
    StillSprite sprite;
    game.requests();
    // OK on these messages acts on a popup behind the box, and here none is open. The box has to
    // close with nothing sent.
    for (const auto key : {"buy_townobj", "upg_townobj", "already_eqp_animal", "sell_item", "rare_mat_item"}) {
        // None of these keys has a second value, so the first is enough.
        box().init(key, sampleValues(key, sprite).first);
        EXPECT_EQ(confirm(game), "") << key;
    }
    EXPECT_THAT(game.requests(), IsEmpty());
}

TEST(Messages, TheLoadingArrowTurnsAtOnePaceHoweverOftenItIsShown)
{
    Driver game({.start = Start::Developed});
    Game& root = game.game();
    const auto turnIn = [&](int frames) {
        const double from = game.find("loadingArrow0000")->rotation();
        game.waitFrames(frames);
        // The remainder brings the difference into the half circle on either side of zero, so a
        // wrap between two readings does no harm. From 6.2 to 0.1 the plain difference is -6.1,
        // but the remainder gives the true step of about 0.18.
        return std::remainder(game.find("loadingArrow0000")->rotation() - from, 2 * std::numbers::pi);
    };
    root.showMk();
    const double alone = turnIn(3);
    EXPECT_NE(alone, 0);
    root.showMk();
    // If each request turned the arrow by itself, three frames would now turn it twice as far.
    EXPECT_DOUBLE_EQ(turnIn(3), alone) << "a second request does not speed it up";
    root.hideMk();
}

TEST(Messages, AnUnsentRequestIsOfferedAgainUntilItHasGone)
{
    Driver game({.start = Start::Developed});
    game.net(Net::Down);
    ConnectMgr::getInstance().endTutorial2();
    game.wait(0.5);
    ASSERT_EQ(game.state().message, "conn_resave");

    game.back();
    EXPECT_EQ(game.state().message, "conn_resave");
    // Another message may take the place of the unsent request's box, but the offer comes back as
    // soon as that one is closed.
    box().init("network_err_continue");
    EXPECT_EQ(confirm(game), "conn_resave");
    EXPECT_EQ(confirm(game), "conn_resave") << "the network is still down";

    game.net(Net::Ok);
    // Forgets the failed attempts, so that the count below covers the resend alone.
    game.requests();
    // Other messages may follow once the request is through, so the check is just that it is not
    // this one.
    EXPECT_NE(confirm(game), "conn_resave");
    EXPECT_EQ(std::ranges::count(game.requestFlags(), "end_tutorial2"), 1);
    game.back();
    EXPECT_NE(game.state().message, "conn_resave");
}

} // namespace
} // namespace mirrowen::test
