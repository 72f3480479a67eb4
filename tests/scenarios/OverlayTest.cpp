// The overlay between two screens, and its tips.
#include "engine/text/TextField.h"
#include "game/ui/InterLoading.h"
#include "game/ui/LoadingTips.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <set>

namespace mirrowen::test {
namespace {

class OverlayTips : public testing::TestWithParam<std::string> {};

TEST_P(OverlayTips, EachCanBeDrawnAndRead)
{
    Driver game({.lang = GetParam()});
    game.awaitControl("newGameButton");
    const auto tips = loadingTips();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < tips.size(); ++i) {
        // Scripts the random number to the middle of the i-th of n equal parts, which picks tip i.
        // With 30 tips the first gets about 0.017 and the last about 0.983. The middle keeps
        // rounding from slipping into a neighbouring part.
        game.random.script({(static_cast<double>(i) + 0.5) / static_cast<double>(tips.size())});
        game.game().getCustomPopup<InterLoading>().init();
        const auto& tip = dynamic_cast<const TextField&>(*game.find("loadingTip"));
        EXPECT_FALSE(tip.overflows()) << tip.text();
        EXPECT_GE(tip.shownSize(), 15) << tip.text();
        seen.insert(tip.text());
    }
    // Thirty different texts prove that the script reached each tip and that no two read the same.
    EXPECT_EQ(seen.size(), 30U);
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlayTips, testing::Values("ko", "en", "ja"),
                         [](const auto& test) { return test.param; });

TEST(Overlay, AChangeRightAfterAnotherIsCoveredToo)
{
    Driver game({.start = Start::Developed}); // the overlay of the way in has only just gone
    game.game().gotoIntro();
    game.wait(0.6);
    const auto& overlay = game.game().getCustomPopup<InterLoading>();
    EXPECT_TRUE(overlay.visible());
    EXPECT_EQ(overlay.alpha(), 1);
    // A touch near the corner has to land on the overlay or a part of it, so that it does not get
    // through to the screen below.
    EXPECT_TRUE(overlay.contains(*game.engine.hitTest({10, 10})));
}

} // namespace
} // namespace mirrowen::test
