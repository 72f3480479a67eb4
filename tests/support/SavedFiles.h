// The game's saves in a data folder, by name, with their bytes: to show which were written and which stayed.
#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <map>
#include <string>

namespace mirrowen::test {

inline std::map<std::string, std::string> savesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (const auto name = entry.path().filename().string(); name.starts_with("com.qor.mirwo."))
            saves[name] = readFile(entry.path()).value();
    return saves;
}

} // namespace mirrowen::test
