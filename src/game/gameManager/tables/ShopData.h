// One offer of the shop or the heart shop.
#pragma once

#include <cstdint>
#include <string_view>

namespace mirrowen {

struct ShopData {
    std::string_view code;
    int priceType;       // one of Const::PRICE_*
    std::int64_t price;  // for a free draw, the seconds between two of them
    std::int64_t value;  // how many are drawn, or how much feed or gold is bought
    std::int64_t bonus;  // feed or gold on top of the value
    int plusPerFrm = -1; // frame of the bonus badge, -1 for none
};

} // namespace mirrowen
