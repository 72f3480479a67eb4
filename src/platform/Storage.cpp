#include "platform/Storage.h"

#include <fmt/core.h>

namespace mirrowen {

bool Storage::isPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string Storage::asideName(std::string_view name) const
{
    for (int number = 1;; ++number) {
        auto candidate = fmt::format("{}.broken{}", name, number);
        if (!exists(candidate))
            return candidate;
    }
}

} // namespace mirrowen
