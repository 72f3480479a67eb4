/*
 * Reads and writes whole files as binary, and lists folders in a fixed order. Writing first
 * compares with what is there, then goes through a temporary file and a rename, so readers do not
 * meet a half-written file.
 */
#include "bake/common/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mirrowen::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    std::error_code absent;
    // For an absent file the size is the largest possible number, which no content matches, so
    // nothing is read.
    if (fs::file_size(file, absent) == bytes.size() && readFile(file) == bytes)
        return;

    fs::create_directories(file.parent_path());
    // The thread's id keeps two threads that write the same file out of each other's temporary.
    const fs::path beside = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream out(beside, std::ios::binary);
    out << bytes;
    // Closing flushes, so a late write error shows before the rename.
    out.close();
    if (!out)
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    fs::rename(beside, file);
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

} // namespace mirrowen::bake
