/*
 * Keeps named files in one folder tree. Opening the root makes the folder and takes a lock that
 * lasts as long as the object, while subfolder() gives further storages below that root without a
 * lock of their own. Names are checked before they are joined to the folder, and the reading and
 * replacing of content is left to the helpers in Files.
 */
#include "platform/FileStorage.h"

#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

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

FileStorage::FileStorage(fs::path folder) : root_(folder), folder_(std::move(folder))
{
    std::error_code error;
    // True only when a folder was really made, so the permissions of one that existed already are
    // left as they are.
    if (fs::create_directories(folder_, error))
        fs::permissions(folder_, fs::perms::owner_all, error);
    if (!error) {
        lock_ = FileDescriptor(
            ::open((folder_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, static_cast<mode_t>(kPrivateFile)));
        // Each test leaves its own reason in errno: access() is asked only once the lock file is
        // open.
        if (!lock_ || ::access(folder_.c_str(), W_OK) != 0)
            error.assign(errno, std::generic_category());
    }
    if (error)
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}.", folder_.string(), error.message()));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other process to end.
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0) {
        const std::error_code refusal(errno, std::generic_category());
        if (refusal == std::errc::operation_would_block)
            throw InUse(fmt::format("Mirrowen is already running with the data folder {}.", folder_.string()), folder_);
        // Some network file systems lock nothing. The game still runs, unguarded against a second copy.
        reportFileError("lock", (folder_ / ".lock").string(), refusal);
    }
}

FileStorage::FileStorage(Inner, fs::path root, fs::path below)
    : root_(std::move(root)), below_(std::move(below)), folder_(root_ / below_)
{
}

bool FileStorage::exists(std::string_view name) const
{
    return lookUp(name).there; // a file that cannot be looked at is not there for the game
}

Storage::Look FileStorage::lookUp(std::string_view name) const
{
    Look look;
    if (isPlainName(name))
        look.there = fs::exists(folder_ / name, look.error);
    return look;
}

FileRead FileStorage::loadFile(std::string_view name, std::uintmax_t mostBytes) const
{
    // A name that is not plain reads like a file that is not there: no bytes and no error.
    return isPlainName(name) ? readFileOrError(folder_ / name, mostBytes) : FileRead{};
}

FileResult FileStorage::writeFile(std::string_view name, std::string_view bytes)
{
    if (!isPlainName(name))
        return FileResult(std::make_error_code(std::errc::invalid_argument));
    // Subfolders come into being with their first write, not in subfolder(), so merely looking
    // into one leaves nothing on the disk.
    if (FileResult made = makeFolders(); !made)
        return made;
    return replaceFile(folder_ / name, bytes, kPrivateFile);
}

FileResult FileStorage::removeFile(std::string_view name)
{
    if (!isPlainName(name))
        return FileResult(std::make_error_code(std::errc::invalid_argument));
    std::error_code error;
    // Removing a file that is not there sets no error, and so counts as done.
    fs::remove(folder_ / name, error);
    return FileResult(error);
}

Storage::Aside FileStorage::moveAside(std::string_view name)
{
    // A file that cannot be looked at may still be there, and is kept where it is.
    if (const Look look = lookUp(name); !look.there)
        return {.error = look.error};
    Aside aside = asideName(name);
    if (!aside.error)
        fs::rename(folder_ / name, folder_ / aside.name, aside.error);
    return aside;
}

std::unique_ptr<Storage> FileStorage::subfolder(std::string_view path)
{
    checkFolderPath(path);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<Storage>(new FileStorage(Inner{}, root_, below_ / path));
}

FileResult FileStorage::makeFolders() const
{
    fs::path made = root_;
    // With "a/b" below the root this makes root/a, then root/a/b. For the root itself `below_` is
    // empty and nothing is made. EEXIST is the usual case from the second write on.
    for (const fs::path& part : below_) {
        made /= part;
        if (::mkdir(made.c_str(), static_cast<mode_t>(fs::perms::owner_all)) != 0 && errno != EEXIST)
            return FileResult::ofErrno();
    }
    return {};
}

} // namespace mirrowen
