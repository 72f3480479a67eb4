// Where the art bake reads and writes.
#pragma once

#include <filesystem>

namespace mirrowen::bake {

struct BakeFolders {
    std::filesystem::path art;
    std::filesystem::path assets;
    std::filesystem::path sheets;
    std::filesystem::path cache;
};

} // namespace mirrowen::bake
