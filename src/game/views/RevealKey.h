// The popup keys under which a draw's new animals or items are revealed, one for each kind and tier.
#pragma once

#include <string_view>

namespace mirrowen {

struct RevealKey {
    static constexpr std::string_view NEW_ANIMAL_GOLD1 = "new_animal_gold1";
    static constexpr std::string_view NEW_ANIMAL_GOLD2 = "new_animal_gold2";
    static constexpr std::string_view NEW_ANIMAL_RUBY1 = "new_animal_ruby1";
    static constexpr std::string_view NEW_ITEM_GOLD1 = "new_item_gold1";
    static constexpr std::string_view NEW_ITEM_GOLD2 = "new_item_gold2";
    static constexpr std::string_view NEW_ITEM_RUBY1 = "new_item_ruby1";
};

} // namespace mirrowen
