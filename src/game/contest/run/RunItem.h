// A coin or a ruby, which is eaten once, or an item box, which comes and goes all through the race.
#pragma once

#include "game/contest/run/RunObj.h"
#include "platform/Signal.h"

namespace mirrowen {

class RunItem : public RunObj {
public:
    enum Type { TYPE_GOLD, TYPE_RUBY, TYPE_ITEM };
    enum class Event { Eaten, Leaving, Returned };

    static constexpr double kBlinkSeconds = 0.3; // a box can be eaten both while it shrinks and while it grows

    RunItem(Type itemType, Point place);

    void update(); // one frame of a box's coming and going
    void eatItem();

    const Type type;
    const Point position;
    Signal<Event> happened;

private:
    int ti_ = 0;
};

} // namespace mirrowen
