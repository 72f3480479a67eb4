// The title screen, as the server link calls it.
#pragma once

namespace mirrowen {

class IntroView {
public:
    virtual ~IntroView() = default;

    // The game info is in: leaves for the town once the heavy popups are drawn, and takes the cover down.
    virtual void chkAndGoGame() = 0;
};

} // namespace mirrowen
