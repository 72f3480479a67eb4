/*
 * Tries a drop-down, a veil and a stretched panel the way a player meets them. Taps go in at stage
 * coordinates, and results come back as signals, sounds, hit tests or captured pixels.
 */
#include "game/objects/Controls.h"

#include "game/main/Const.h"
#include "game/objects/OrderObj.h"
#include "game/objects/Panel.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using Controls = EngineFixture;
using testing::ElementsAre;

TEST_F(Controls, TheSortControlDropsDownAndReportsEveryChoice)
{
    auto& control = stage.add<OrderObj>();
    std::vector<std::string_view> chosen;
    control.orderChosen.connect(owner, [&](std::string_view order) { chosen.push_back(order); });
    const auto tapRows = [&](std::initializer_list<int> rows) {
        for (const int row : rows)
            tap({50, row * 36 + 18.0});
    };

    control.init(Const::ORDER_LEVEL_DN);
    // In turn: open, close, a tap on the closed list that does nothing, open, choose row 1, open,
    // choose row 3, and again a tap on a closed list. Row 1 is already the current order and is
    // reported all the same.
    tapRows({0, 0, 1, 0, 1, 0, 3, 4});
    EXPECT_THAT(chosen, ElementsAre(Const::ORDER_LEVEL_DN, Const::ORDER_GRADE_DN));
    EXPECT_THAT(fake.audio.played(),
                ElementsAre("SOUND_RIGHT", "SOUND_LEFT", "SOUND_RIGHT", "SOUND_EQP", "SOUND_RIGHT", "SOUND_EQP"));
    EXPECT_EQ(control.childByName("orderButton")->frameName(), "orderAGrade0000");

    tapRows({0});
    // Hiding must also close the open list, or the tap after the next init would choose row 2.
    control.hide();
    tapRows({2});
    control.init(Const::ORDER_GRADE_UP);
    tapRows({2});
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_EQ(control.childByName("orderButton")->frameName(), "orderAGrade0001");
}

TEST_F(Controls, AVeilCoversTheStageWhileItsPopupGrows)
{
    auto& popup = stage.place({240, 440});
    popup.setPivot(240, 400);
    const Node& veil = addVeil(popup, 0);
    popIn(popup);
    // No time passes after popIn, so the veil must reach both corners while the popup is at its
    // smallest.
    EXPECT_EQ(engine.hitTest({0, 0}), &veil);
    EXPECT_EQ(engine.hitTest({479, 799}), &veil);
}

TEST_F(Controls, APanelStretchesItsMiddleOnly)
{
    // A red edge 10 pixels wide, drawn at 2 pixels per unit, is 5 units wide on the stage: 3 is
    // red and 6 is blue. The corners of 8 thus include some blue.
    Bitmap framed = solidBitmap(60, 60, 0xff0000);
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x)
            framed.at(x, y) = {0, 0, 255, 255};
    stage.add<Panel>(Frame::of(framed, 2), Size{8, 8}, 400, 200);

    const Bitmap screen = engine.captureScreen();
    for (const auto& [x, y] : {std::pair{3, 100}, {396, 100}, {200, 3}, {200, 196}, {396, 196}})
        EXPECT_TRUE(hasColor(screen.at(x, y), 0xff0000)) << x << ' ' << y;
    for (const auto& [x, y] : {std::pair{6, 6}, {8, 100}, {200, 100}, {393, 193}})
        EXPECT_TRUE(hasColor(screen.at(x, y), 0x0000ff)) << x << ' ' << y;
}

} // namespace
} // namespace mirrowen::test
