// The evolution popup, as the server link calls it.
#pragma once

namespace mirrowen {

class PopEvolView {
public:
    virtual ~PopEvolView() = default;

    // The animal has evolved: plays the effect, reveals it and closes.
    virtual void afterAni() = 0;
};

} // namespace mirrowen
