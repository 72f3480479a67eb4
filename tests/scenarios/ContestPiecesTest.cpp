// What both games are built from, tried on the contest screen over a game at rest.
#include "game/contest/obj/ContestBarObj.h"
#include "game/contest/obj/ContestFigure.h"
#include "game/contest/obj/PowerButton.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/objects/Controls.h"
#include "game/objects/ani/AnimalBody.h"
#include "game/screens/InContest.h"
#include "support/ContestPlay.h"

#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

// Behind the power-up's cover, like a game's own controls.
Node& workbench(Driver& game)
{
    enterContest(game, ContestType::Slam, {{"ACH01", 11}});
    // Taken out of the way so that it does not lie over what a test puts on the bench. The
    // returned node belongs to the contest game and goes when that goes.
    game.find("vsPanel")->setVisible(false);
    return contestGame(game).add();
}

TEST(ContestPieces, ThePowerButtonPausesThenSpendsAndCoolsDown)
{
    Driver game({.start = Start::Developed, .account = {.powerUps = 2}});
    Node& bench = workbench(game);
    auto& button = bench.place<PowerButton>({240, 400}, Assets::getContestSlam(), NumObj::CSW);
    int powered = 0;
    // The callback runs only when a power-up takes effect, so the count tells real uses from taps
    // that were turned down.
    button.pressed.connect(bench, [&] { button.fire(game.game().getScreen<InContest>(), bench, [&] { ++powered; }); });
    const auto tapAndWait = [&] {
        game.tap(button);
        game.wait(0.5);
    };
    // Steps the button by hand. The game behind it is at rest, so the cooldown moves only by the
    // frames given here and can be tested to the exact one.
    const auto cool = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            button.step();
    };

    tapAndWait();
    EXPECT_EQ(powered, 0) << "play has not begun";
    button.setAnswering(true);
    game.tap(button);
    // At 0.3 seconds the pause is still on and both power-ups are in stock. By 0.45 it is over and
    // the button shows 1, so the charge falls at the end of the pause.
    game.wait(0.3);
    EXPECT_TRUE(button.frozen());
    EXPECT_EQ(DataMgr::getInstance().powerup, 2);
    game.wait(0.15);
    EXPECT_FALSE(button.frozen());
    EXPECT_EQ(button.childByName("powerCount")->shownText(), "1");

    // The cooldown lasts 600 steps. After 599 a tap is still ignored, and one more step frees the
    // button. The second use empties the stock, so after another full cooldown the button stays
    // grey and a tap does nothing.
    cool(599);
    tapAndWait();
    EXPECT_EQ(powered, 1);
    cool(1);
    EXPECT_FALSE(button.filtered());
    tapAndWait();
    cool(600);
    tapAndWait();
    EXPECT_EQ(powered, 2);
    EXPECT_TRUE(isGreyed(button));

    game.requests();
    declareOutcome(game, {.places = {1, 2, 3}});
    EXPECT_THAT(game.requests(), testing::Contains(testing::ContainsRegex("usepower\": ?\"?2")));
}

TEST(ContestPieces, AFigureChangesAnimalsAndShowsItsStaminaAndEffects)
{
    Driver game({.start = Start::Developed});
    auto& figure = workbench(game).place<ContestFigure>({240, 400}, *makeOpponentAnimal("ABL01|25|3", 25), 0, "Me");
    // This reference turns false once the body is destroyed, which tells a body that was kept from
    // one that was replaced.
    const Ref<AnimalBody> first = figure.body();
    figure.makeAnimal(*makeOpponentAnimal("ABL01|41", 25));
    EXPECT_TRUE(first) << "the same kind keeps its body";
    EXPECT_EQ(figure.body().eyes(), "e4");
    EXPECT_TRUE(game.findByText("LV.41  Me"));
    figure.makeAnimal(*makeOpponentAnimal("ACH02|12", 25));
    EXPECT_FALSE(first);

    const Node& fill = *figure.bar().childByName("staminaFill");
    figure.bar().setBar(0.2);
    game.wait(0.1);
    // Comes while the bar is still easing towards 0.2. The instant move must end that easing, or
    // it would pull the fill back down.
    figure.bar().setBar(1, ContestBarObj::Move::Instant);
    figure.flashArrow();
    figure.showBoxEffect(BoxEffect::SlowDown);
    game.wait(2.9);
    EXPECT_EQ(fill.scaleX(), 1) << "the easing has given way";
    EXPECT_EQ(figure.body().bone("arrow").alpha(), 1);
    EXPECT_EQ(figure.body().speed(), 0.3);
    EXPECT_TRUE(game.find("effPopup0002"));

    figure.endBoxEffect();
    game.wait(0.1);
    // The old label has had only 0.1 seconds to shrink. Its removal must not take the new one with
    // it, and the speed must be back at 1.
    figure.showBoxEffect(BoxEffect::Refill);
    game.wait(0.5);
    EXPECT_TRUE(game.find("effPopup0000")) << "a box taken while the last label shrinks";
    EXPECT_EQ(figure.body().speed(), 1);
    EXPECT_EQ(figure.body().bone("arrow").alpha(), 0);
}

} // namespace
} // namespace mirrowen::test
