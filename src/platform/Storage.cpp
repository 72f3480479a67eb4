#include "platform/Storage.h"

#include <fmt/core.h>

namespace mirrowen {

std::string Storage::asideName(std::string_view name) const
{
    for (int number = 1;; ++number) {
        auto candidate = fmt::format("{}.broken{}", name, number);
        if (!exists(candidate))
            return candidate;
    }
}

} // namespace mirrowen
