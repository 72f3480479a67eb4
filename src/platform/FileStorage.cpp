#include "platform/FileStorage.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>

namespace mirrowen {

namespace fs = std::filesystem;

namespace {

constexpr auto kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;

} // namespace

fs::path FileStorage::defaultFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "mirrowen";
}

FileStorage::FileStorage(fs::path folder) : folder_(std::move(folder))
{
    std::error_code error;
    if (fs::create_directories(folder_, error))
        fs::permissions(folder_, fs::perms::owner_all, error);
    if (!error) {
        lock_ = FileDescriptor(
            ::open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, static_cast<mode_t>(kPrivateFile)));
        if (!lock_ || ::access(folder_.c_str(), W_OK) != 0)
            error.assign(errno, std::generic_category());
    }
    if (error)
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}.", folder_.string(), error.message()));
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw InUse(fmt::format("Mirrowen is already running with the data folder {}.", folder_.string()), folder_);
}

bool FileStorage::exists(std::string_view name) const
{
    std::error_code ignored;
    return isPlainName(name) && fs::exists(folder_ / name, ignored);
}

std::optional<std::string> FileStorage::read(std::string_view name) const
{
    return isPlainName(name) ? readFile(folder_ / name) : std::nullopt;
}

bool FileStorage::write(std::string_view name, std::string_view bytes)
{
    return isPlainName(name) && replaceFile(folder_ / name, bytes, kPrivateFile);
}

void FileStorage::remove(std::string_view name)
{
    std::error_code ignored;
    if (isPlainName(name))
        fs::remove(folder_ / name, ignored);
}

void FileStorage::setAside(std::string_view name)
{
    std::error_code ignored;
    if (exists(name))
        fs::rename(folder_ / name, folder_ / asideName(name), ignored);
}

} // namespace mirrowen
