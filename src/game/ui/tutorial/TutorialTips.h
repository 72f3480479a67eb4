// What the guide says in the tutorial's banner.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

// In the device's language, as markup. Not every step has one.
std::optional<std::string> tutorialTip(std::string_view step);

} // namespace mirrowen
