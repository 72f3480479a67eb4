// The power-up shop, as the server link calls it.
#pragma once

namespace mirrowen {

class PopContestShopView {
public:
    virtual ~PopContestShopView() = default;

    // Starts the cool-down of its video button.
    virtual void updateTimer() = 0;
};

} // namespace mirrowen
