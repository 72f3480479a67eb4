/*
 * Finds the race behind the contest screen and plays it by pressing the jump button at a steady
 * interval, with the race's own frame count as the limit.
 */
#include "support/RacePlay.h"

#include "game/contest/ContestRun.h"
#include "game/contest/run/RunRace.h"

namespace mirrowen::test {

RunRace& raceOf(const Driver& game)
{
    // Throws std::bad_cast if the contest on screen is another game.
    return dynamic_cast<ContestRun&>(contestGame(game)).race();
}

void raceOn(Driver& game, double mostSeconds)
{
    const RunRace& race = raceOf(game);
    const double lastFrame = race.frames() + mostSeconds * kFramesPerSecond;
    while (race.playing() && race.frames() < lastFrame) {
        game.tap("jumpButton");
        // Waits frame by frame to stop as soon as the race ends. The time limit is only checked
        // between presses, so it can be overrun by one interval.
        for (int frame = 0; frame < ContestRun::JUMP_BTN_MAX_T && race.playing(); ++frame)
            game.waitFrames(1);
    }
}

} // namespace mirrowen::test
