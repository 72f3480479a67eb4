// The first-run tutorial, played by touches as a player who follows the pointer would.
#pragma once

#include "support/Driver.h"

#include <span>

namespace mirrowen::test {

struct Lesson {
    enum Answer {
        Wait,     // the step moves on by itself
        Spot,     // tap the spot, which stands for the control
        Anywhere, // tap the stage
        Animal,   // tap the animal
        Drag,     // bring the cage's tool to the animal
    };

    std::string_view step;
    Answer answer;
    std::string_view target; // the name of that control or animal
    bool tip = false;        // the banner is down
};

// All of them, in order.
std::span<const Lesson> tutorialLessons();

const Lesson& presentLesson(const Driver& game);

// Does what the present step asks until the next has begun, or the tutorial's layer has gone.
void answerLesson(Driver& game);

// Until that step has just begun.
void playTutorialTo(Driver& game, std::string_view step);

// From any step through the last touch.
void finishTutorial(Driver& game);

} // namespace mirrowen::test
