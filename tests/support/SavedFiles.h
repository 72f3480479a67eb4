// The game's saves in a data folder, by name, with their bytes: to show which were written and which stayed.
#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace mirrowen::test {

// The bytes of a file. One far larger than any save, which a test grew sparse, is told by its size and its beginning,
// where the save that it grew from lies.
inline std::string contentOf(const std::filesystem::path& file)
{
    constexpr std::uintmax_t kMostRead = 1 << 20;
    const std::uintmax_t size = std::filesystem::file_size(file);
    if (size <= kMostRead)
        return readFile(file).value();
    std::string beginning(kMostRead, '\0');
    std::ifstream(file, std::ios::binary).read(beginning.data(), static_cast<std::streamsize>(beginning.size()));
    return std::to_string(size) + " bytes, beginning with " + beginning;
}

inline std::map<std::string, std::string> savesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (const auto name = entry.path().filename().string(); name.starts_with("com.qor.mirwo."))
            saves[name] = contentOf(entry.path());
    return saves;
}

} // namespace mirrowen::test
