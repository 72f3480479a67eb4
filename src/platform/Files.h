// Whole files in and out, and where the desktop wants them kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

// Whether the name stays inside the folder it is joined to.
bool isPlainName(std::string_view name);

// Nothing for what is not a readable, regular file of at most that size.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// Writes beside the file, flushes to the disk and renames, so that a crash leaves the old content or the new.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::filesystem::perms permissions);

std::filesystem::path homeFolder();

// The folder that an XDG variable names, or else its usual place under the home folder.
std::filesystem::path xdgFolder(const char* variable, std::string_view usualPlace);

} // namespace mirrowen
