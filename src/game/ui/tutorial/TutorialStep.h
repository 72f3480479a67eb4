// One line of the tutorial's script: what the guide says, what the player is asked to do, what then happens, and how
// the next line is reached.
#pragma once

#include "engine/display/TouchEvent.h"

#include <functional>
#include <optional>
#include <string_view>
#include <variant>

namespace mirrowen {
class AnimalAni;
}

namespace mirrowen::tutorial {

enum class Tip {
    Keep,  // the banner stays as it is
    Drop,  // it comes down anew with the step's tip
    Swap,  // only its text changes, if it is down
    Clear, // it goes up
};

// The step is done as soon as it begins.
struct Nothing {};

// The side from which the pointer comes down on its tip. Where coming from above would take it off the stage, it comes
// from the side where through its whole bounce it lies over no other control, so that no one takes it to point at the
// control beside.
enum class From {
    Above,
    Right,
    Below,
    BelowLeft, // turned from below just far enough that its head keeps clear of a control close on the right
};

// A tap on a control.
struct Spot {
    Rect area;
    // Where the pointer's tip comes down, on the stage, and always on the area: a tap at the tip is a tap on the spot.
    std::optional<Point> pointer;
    From from = From::Above;
    bool chime = true;
    bool spotlight = true; // not where there is something else to admire
    bool repeats = false;  // it stays, and acts at every tap
};

// A touch anywhere, once the tip is read.
struct AnyTouch {
    bool withGuide = false;                       // he steps out on to the stage
    std::optional<double> promptY = std::nullopt; // of "tap to continue", where the foot of the stage is busy
};

struct AnimalTouch {
    const Ref<AnimalAni>* animal;
};

// The cage's care tool or feed box, brought to an animal. The cage screen judges the drop.
struct Drag {
    const Ref<AnimalAni>* animal;
    std::function<bool(const Touch&)> grabs;
    std::function<void(const Touch&)> forward;
};

// The next step begins after a pause in seconds, or when another part of the game calls for it.
enum class Cue {
    Reveal, // by "next"
    Game,   // by its key
    None,   // this is the last
};
using Next = std::variant<double, Cue>;

inline constexpr double kAtOnce = 0;
inline constexpr double kBeat = 0.3; // a popup opens, or the map pans

struct Step {
    std::string_view key;
    Tip tip = Tip::Keep;
    std::function<void()> begin;
    std::variant<Nothing, Spot, AnyTouch, AnimalTouch, Drag> ask;
    bool endsTip = false;      // once the player has done it: the banner goes up,
    std::string_view sound;    // this is heard,
    std::function<void()> act; // and this happens
    Next next = kBeat;
};

} // namespace mirrowen::tutorial
