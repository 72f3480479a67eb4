/*
 * Covers the number display and the reward, price and stat line objects, comparing the text they
 * show and where it sits. Animated cases are sampled part of the way and at the end, to pin down
 * the curve as well as the result.
 */
#include "game/main/Const.h"
#include "game/objects/PlusItemNum.h"
#include "game/objects/PriceTag.h"
#include "game/objects/StatusObj.h"
#include "support/EngineFixture.h"

namespace mirrowen::test {
namespace {

using Numbers = EngineFixture;

TEST_F(Numbers, ShowTheirLowestDigitsWhereTheAlignmentSays)
{
    struct Case {
        int places;
        NumObj::Align align;
        int value;
        std::string_view shown;
        // Free places before the first digit: 42 centred in five places leaves (5 - 2) / 2 = 1.5,
        // and 0 on the right leaves 4. 1005 in three places keeps its zeros, as they aren't
        // leading ones.
        double pitchesFromLeft;
    };
    const Case cases[] = {
        {5, NumObj::LEFT, 10, "10", 0},  {5, NumObj::CENTER, 42, "42", 1.5}, {5, NumObj::RIGNT, 0, "0", 4},
        {2, NumObj::ZEROS, 7, "07", 0},  {3, NumObj::RIGNT, 1005, "005", 0}, {3, NumObj::CENTER, 12345, "345", 0},
        {3, NumObj::CENTER, -3, "0", 1},
    };
    for (const Case& c : cases) {
        NumObj number(c.places, NumObj::PWM, c.align);
        const Rect field = number.bounds();
        number.setNum(c.value);
        EXPECT_EQ(number.shownText(), c.shown);
        EXPECT_EQ(number.shownBounds().x, c.pitchesFromLeft * number.pitch()) << c.shown;
        // Only the display is cut to its places: 12345 shows "345" but is kept whole, while a
        // negative value is kept as 0.
        EXPECT_EQ(number.num(), std::max(c.value, 0));
        EXPECT_EQ(number.bounds(), field);
    }
}

TEST_F(Numbers, EveryStyleIsDrawn)
{
    std::vector<int> styles{NumObj::ASS, NumObj::ABM, NumObj::CWB, NumObj::CWBB};
    // Steps through the enumerators as integers, so those within each range must stay consecutive,
    // and a style outside them must be listed by hand.
    for (const auto& [first, last] : {std::pair{NumObj::GWM, NumObj::TWS}, std::pair{NumObj::TWB, NumObj::WBS}})
        for (int style = first; style <= last; ++style)
            styles.push_back(style);
    for (const int style : styles) {
        const NumObj number(1, static_cast<NumObj::Style>(style));
        EXPECT_GT(number.pitch(), 0);
        EXPECT_EQ(NumObj::colon(static_cast<NumObj::Style>(style)).size.height, number.height());
    }
}

TEST_F(Numbers, CountThroughWholeValues)
{
    auto& score = stage.add<NumObj>(6, NumObj::CSW, NumObj::RIGNT);
    score.countTo(1001, 0.4);
    // At half the time the count has covered three quarters of 1001, which is 750.75 and is shown
    // cut to 750.
    advance(0.2);
    EXPECT_EQ(score.shownText(), "750");
    advance(0.2);
    EXPECT_EQ(score.shownText(), "1001");
}

TEST_F(Numbers, ARewardRisesAndFadesLateAndCanBeUsedAgainMeanwhile)
{
    auto& reward = stage.add<PlusItemNum>(PlusItemNum::TYPE_FARM);
    EXPECT_EQ(reward.alpha(), 0);
    reward.setData(Const::TOWN_POP_GOLD, 5, 100, 100);
    advance(0.17);
    EXPECT_GE(reward.alpha(), 1);

    // Reused while the first reward is still on show, so the times and the rise below count from
    // this call. It ends 60 above its start, at 400 - 60 = 340.
    reward.setData(Const::TOWN_POP_BOX, 1, 200, 400);
    advance(0.3);
    EXPECT_NEAR(reward.alpha(), 0.5, 1e-6);
    advance(0.3);
    EXPECT_EQ(reward.alpha(), 0);
    EXPECT_EQ(reward.position(), (Point{200, 340}));
}

TEST_F(Numbers, APriceStaysCentredInItsRoom)
{
    PriceTag tag(80);
    for (const int amount : {5, 1234567}) {
        tag.setPrice(Const::PRICE_RUBY, amount);
        const auto& parts = tag.children()[0]->children();
        // Relies on the part order, symbol first and number second; the reference cast throws if
        // that changes.
        const auto& number = dynamic_cast<const NumObj&>(*parts[1]);
        const double left = parts[0]->stageBounds().x;
        // The tag's origin is the middle of the room, so a centred price ends as far right of 0 as
        // it begins left of it, at most half of 80.
        EXPECT_NEAR(number.localToStage({number.shownBounds().right(), 0}).x, -left, 1e-6);
        EXPECT_LE(-left, 40 + 1e-6);
    }
}

TEST_F(Numbers, TheStatLineShowsOnlyTheDifferencesThereAre)
{
    StatusObj line(StatusObj::TYPE_COL);
    const auto shown = [&] {
        std::string all;
        for (const auto& part : line.children())
            if (part->visible())
                all += std::string(part->frameName()) + std::string(part->shownText()) + ' ';
        return all;
    };
    line.init({120, 80, 95});
    // A difference of 0 gets neither arrow nor number, and -3 is shown as a 3 behind the other
    // arrow. The next init must hide them all again.
    line.initSub({5, 0, -3});
    EXPECT_EQ(shown(), "120 updnArrow0000 5 80 95 updnArrow0001 3 ");
    line.init({1, 2, 3});
    EXPECT_EQ(shown(), "1 2 3 ");
}

} // namespace
} // namespace mirrowen::test
