/*
 * Reads and replaces whole files with plain system calls, and reports failures as error codes
 * instead of exceptions. A replacement goes through a file beside the target: it is written and
 * flushed, renamed over the target, and then the folder is flushed too. Failures are taken from
 * errno, so each has to be picked up before another call can overwrite it. The rest works out the
 * home and XDG folders from the environment.
 */
#include "platform/Files.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace mirrowen {

namespace fs = std::filesystem;

namespace {

std::error_code errorOf(int number)
{
    return {number, std::generic_category()};
}

class ContentCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "content"; }
    std::string message(int) const override { return "it cannot be understood"; }
};

// Error categories are compared by address, so every such code must refer to this one object.
const ContentCategory kContent;

FileResult writeAndFlush(const fs::path& file, std::string_view bytes, fs::perms permissions)
{
    // O_EXCL insists on a new file. The permissions matter only at creation, so an existing file
    // would keep its old ones.
    const FileDescriptor out(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(permissions)));
    if (!out)
        return FileResult::ofErrno();
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(out.number(), bytes.data(), bytes.size()));
        if (written < 0)
            return FileResult::ofErrno();
        // Without this a write that takes nothing would repeat for ever.
        if (written == 0)
            return FileResult(errorOf(EIO));
        // One write may take only part of the bytes; the loop goes on with what is left.
        bytes.remove_prefix(written);
    }
    // This has to succeed before the caller renames, or a power cut could leave the new name on
    // content that never reached the disk.
    return ::fsync(out.number()) == 0 ? FileResult() : FileResult::ofErrno();
}

// A rename lives in the folder, which the disk may not hold yet when the power goes: the old content could come back.
FileResult flushFolderOf(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const FileDescriptor entries(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return entries && ::fsync(entries.number()) == 0 ? FileResult() : FileResult::ofErrno();
}

} // namespace

std::error_code notUnderstood()
{
    // The value must not be 0, which an error_code takes for success.
    return {1, kContent};
}

bool isPlainName(std::string_view name)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the final \0 in the set; as a plain C string it would end after the
    // backslash.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

FileResult FileResult::ofErrno()
{
    return FileResult(errorOf(errno));
}

std::optional<std::string> readFile(const fs::path& file, std::uintmax_t maxBytes)
{
    return readFileOrError(file, maxBytes).bytes;
}

FileRead readFileOrError(const fs::path& file, std::uintmax_t maxBytes)
{
    // Not blocking keeps a pipe under the name from holding the reader up.
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // A missing file is the one failure that gives neither bytes nor an error.
    if (!in)
        return {.error = errno == ENOENT ? std::error_code() : errorOf(errno)};
    struct stat about {};
    if (::fstat(in.number(), &about) != 0)
        return {.error = errorOf(errno)};
    if (!S_ISREG(about.st_mode))
        return {.error = errorOf(S_ISDIR(about.st_mode) ? EISDIR : EINVAL)};
    if (static_cast<std::uintmax_t>(about.st_size) > maxBytes)
        return {.error = errorOf(EFBIG)};

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(about.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(in.number(), chunk, sizeof chunk));
        if (count < 0)
            return {.error = errorOf(errno)};
        if (count == 0)
            return {.bytes = std::move(bytes)};
        // The file may have grown since fstat(), so the limit is held against the bytes really
        // read as well.
        if (bytes.size() + static_cast<std::uintmax_t>(count) > maxBytes)
            return {.error = errorOf(EFBIG)};
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

FileResult replaceFile(const fs::path& file, std::string_view bytes, fs::perms permissions)
{
    // "save" is written as "save.writing" in the same folder, so the rename stays within one file
    // system and swaps the content in a single step.
    const fs::path beside = fs::path(file).concat(".writing");
    ::unlink(beside.c_str()); // a crash may have left one; if it cannot go, the write below says why
    FileResult result = writeAndFlush(beside, bytes, permissions);
    if (result && ::rename(beside.c_str(), file.c_str()) == 0) {
        // The new content is in place, and reads back: only a power cut could still bring the old one back.
        if (const FileResult flushed = flushFolderOf(file); !flushed)
            fmt::print(stderr, "mirrowen: wrote {}, but could not flush its folder to the disk: {}\n", file.string(),
                       flushed.error().message());
        return {};
    }
    // `result` still being good here means that the rename failed; errno must be read before
    // unlink() can change it.
    if (result)
        result = FileResult::ofErrno();
    ::unlink(beside.c_str()); // only a leftover that the next write clears, if it stays
    return result;
}

void reportFileError(std::string_view doing, std::string_view file, const std::error_code& error)
{
    fmt::print(stderr, "mirrowen: could not {} {}: {}\n", doing, file, error.message());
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
    // Only an absolute path counts: unset, empty or relative values all fall back to the usual
    // place.
    return value && *value == '/' ? fs::path(value) : homeFolder() / usualPlace;
}

} // namespace mirrowen
