// The attendance board that greets the first town entry of a run.
#include "game/manager/SoundMgr.h"
#include "game/ui/PopAttend.h"
#include "support/AnotherRun.h"
#include "support/Driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen::test {
namespace {

using testing::HasSubstr;

constexpr double kDay = 24 * 60 * 60;

// Day 1 is the first. The days up to it are lit, and it alone is ticked.
void expectBoard(const Driver& game, int day, std::string_view reward)
{
    ASSERT_TRUE(game.isOpen("PopAttend"));
    // Counted over the whole tree, so the frame must be used by nothing but lit days.
    const auto lit = [](const auto& entry) { return entry.node->frameName() == "slotBg0001"; };
    EXPECT_EQ(std::ranges::count_if(game.tree(), lit), day);
    // Slot names count from zero: day 1 is `slotE0000`.
    const Rect today = game.find(fmt::format("slotE000{}", day - 1))->stageBounds();
    EXPECT_TRUE(today.contains(game.find("chkMark0000")->stageBounds().centre()));
    EXPECT_THAT(std::string(game.find("attendReward")->shownText()), HasSubstr(reward));
}

TEST(Attendance, PaysOnceADayAndMovesOnTheNext)
{
    const TempFolder data;
    // All three runs share this folder, so the later ones start from what the earlier ones left
    // behind.
    DriverOptions options{.start = Start::Developed, .data = data.path(), .keepAttendance = true};
    const DevelopedAccount& account = options.account;
    inAnotherRun([&] {
        Driver game(options);
        expectBoard(game, 1, "Daily Check in!\n You can get 10 ruby");
        EXPECT_TRUE(game.heard(Sounds::SOUND_FEVER));
        EXPECT_EQ(game.state().ruby, account.rubies + 10);
        // The button is there, but the board covers it until it is closed.
        EXPECT_FALSE(game.reach(*game.find("menuButton")));
        game.click("closeButton");
        EXPECT_FALSE(game.isOpen("PopAttend"));
        game.awaitControl("menuButton");
    });
    inAnotherRun([&] {
        Driver game(options);
        expectBoard(game, 1, "already got");
        EXPECT_EQ(game.state().ruby, account.rubies + 10);
        // Skipped at the end of this run so that the last run opens on day 2.
        game.skip(kDay);
    });

    options.config.attendanceEvent = true;
    Driver game(options);
    expectBoard(game, 2, "Check in Event!\n You can get 20 ruby");
    // The 10 rubies of day 1 are still there; the event's day 2 adds 20 rubies and 3000 gold.
    EXPECT_EQ(game.state().ruby, account.rubies + 10 + 20);
    EXPECT_EQ(game.state().gold, account.gold + 3000);

    // The count wraps after seven: 7 is day 7, while 8 begins again at day 1. A count of 0 shows
    // day 1 too.
    for (const auto& [count, day] : {std::pair{7, 7}, {8, 1}, {0, 1}}) {
        game.game().getCustomPopup<PopAttend>().init(count, 0, true);
        expectBoard(game, day, "already got");
    }
}

} // namespace
} // namespace mirrowen::test
