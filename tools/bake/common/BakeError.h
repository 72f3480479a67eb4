// A broken source. Its message starts with the file and line, as a compiler's does, so that editors can jump there.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace mirrowen::bake {

class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, int line, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message))
    {
    }
};

} // namespace mirrowen::bake
