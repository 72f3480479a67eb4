#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <pwd.h>

#include <cstdlib>
#include <fstream>

namespace mirrowen {

namespace fs = std::filesystem;

namespace {

bool writeAndFlush(const fs::path& file, std::string_view bytes, fs::perms permissions)
{
    const FileDescriptor out(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions)));
    if (!out)
        return false;
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(out.number(), bytes.data(), bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(written);
    }
    return ::fsync(out.number()) == 0;
}

// A rename lives in the folder, which the disk may not hold yet when the power goes: the old content could come back.
bool flushFolderOf(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const FileDescriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return entries && ::fsync(entries.number()) == 0;
}

} // namespace

bool isPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::optional<std::string> readFile(const fs::path& file, std::uintmax_t maxBytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > maxBytes)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& file, std::string_view bytes, fs::perms permissions)
{
    const fs::path beside = fs::path(file).concat(".writing");
    ::unlink(beside.c_str()); // a crash may have left one
    if (writeAndFlush(beside, bytes, permissions) && ::rename(beside.c_str(), file.c_str()) == 0)
        return flushFolderOf(file);
    ::unlink(beside.c_str());
    return false;
}

fs::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : ".";
}

fs::path xdgFolder(const char* variable, std::string_view usualPlace)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : homeFolder() / usualPlace;
}

} // namespace mirrowen
