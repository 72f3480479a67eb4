// The shop, as the server link calls it.
#pragma once

namespace mirrowen {

class PopShopView {
public:
    virtual ~PopShopView() = default;

    // Redraws the shown tab's coupons, prices and timers.
    virtual void updateBtn() = 0;
};

} // namespace mirrowen
