// Whole-file reading and writing for the bake. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::bake {

std::string readFile(const std::filesystem::path& file);

// Writes beside the file and renames, making the folder first. A file that already holds the bytes is left alone.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The files with an extension (".svg") in a folder and below it, in name order. None if the folder is absent.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension);

} // namespace mirrowen::bake
