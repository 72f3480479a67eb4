#include "platform/Storage.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mirrowen {

std::string Storage::asideName(std::string_view name) const
{
    for (int number = 1;; ++number) {
        auto candidate = fmt::format("{}.broken{}", name, number);
        if (!exists(candidate))
            return candidate;
    }
}

void Storage::checkFolderPath(std::string_view path)
{
    for (std::string_view rest = path;;) {
        const auto slash = rest.find('/');
        if (!isPlainName(rest.substr(0, slash)))
            throw std::invalid_argument(fmt::format("\"{}\" is no path of a folder inside the storage", path));
        if (slash == std::string_view::npos)
            return;
        rest.remove_prefix(slash + 1);
    }
}

} // namespace mirrowen
