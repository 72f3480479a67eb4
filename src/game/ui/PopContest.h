// The contest entry popup.
#pragma once

#include "game/gameManager/Records.h"
#include "game/ui/Popup.h"

namespace mirrowen {

class PopContest : public Popup {
public:
    using Popup::Popup;

    void init() {}
    void reopen() override { init(); }
    void hide() override { hide(true); }
    void hide(bool /*reopen*/) {}
    void destroy() {}
    void removeLimitContest(const AnimalPtr&, std::int64_t /*price*/) {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
