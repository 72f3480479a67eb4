// The settings popup, as the server link calls it.
#pragma once

namespace mirrowen {

class PopSetupView {
public:
    virtual ~PopSetupView() = default;

    // Both wipe the local files and return to the title screen.
    virtual void afterLogout() = 0;
    virtual void afterReset() = 0;

    // An upload was refused or lost: puts the stored nickname and photo back.
    virtual void restoreProfile() = 0;
};

} // namespace mirrowen
