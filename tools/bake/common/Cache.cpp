/*
 * Keeps each result as one file, named by the digest of its inputs, and runs the maker when no
 * such file exists.
 */
#include "bake/common/Cache.h"

#include "bake/common/Files.h"

#include <fmt/core.h>

#include <cstdlib>

namespace mirrowen::bake {

std::string digest(std::string_view bytes)
{
    // The length follows the hash in hex, so 300 bytes end in 12c.
    return fmt::format("{:016x}{:x}", std::hash<std::string_view>{}(bytes), bytes.size());
}

Cache::Cache(const std::filesystem::path& defaultFolder)
{
    const char* shared = std::getenv("MIRROWEN_BAKE_CACHE");
    folder_ = shared ? shared : defaultFolder;
}

std::string Cache::fetch(std::string_view inputs, const std::function<std::string()>& make) const
{
    const auto entry = folder_ / digest(inputs);
    if (std::filesystem::exists(entry))
        return readFile(entry);
    std::string bytes = make();
    // Stored after `make` has returned, so a throw leaves no entry.
    writeFile(entry, bytes);
    return bytes;
}

} // namespace mirrowen::bake
