// What a second copy of the game tells the player before it ends, as another copy holds the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mirrowen {

struct AlreadyRunning {
    std::string title;
    std::string text;
};

// In the language that the game would speak with this locale or language code.
AlreadyRunning alreadyRunning(std::string_view localeName, const std::filesystem::path& dataFolder);

} // namespace mirrowen
