// The top bar's currency counters and town-level badge.
#pragma once

namespace mirrowen {

class TopInterView {
public:
    enum Counter { TYPE_ALL = -1, TYPE_FEED = 0, TYPE_GOLD = 1, TYPE_RUBY = 2 };

    virtual ~TopInterView() = default;

    // Runs one counter to its value and sets the others at once; TYPE_ALL sets all three.
    virtual void updateShow(Counter type = TYPE_ALL) = 0;
    virtual void updateTownlvInfo() = 0;
};

} // namespace mirrowen
