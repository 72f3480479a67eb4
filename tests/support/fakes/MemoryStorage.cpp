/*
 * Keeps files in one flat map under the root, with the folder as a prefix of the key. A subfolder
 * is another storage with a longer prefix on the same root, so files, write count and simulated
 * failures are shared by all of them.
 */
#include "support/fakes/MemoryStorage.h"

#include "platform/Files.h"

namespace mirrowen::test {

namespace {

FileResult failure(std::errc reason)
{
    return FileResult(std::make_error_code(reason));
}

} // namespace

std::optional<std::string> MemoryStorage::pathOf(std::string_view name) const
{
    // With the prefix "saves/", the name "slot1" becomes "saves/slot1". A name that is not plain
    // has no path, and the callers must handle that.
    return isPlainName(name) ? std::optional(prefix_ + std::string(name)) : std::nullopt;
}

bool MemoryStorage::exists(std::string_view name) const
{
    const auto path = pathOf(name);
    return path && root_->files.contains(*path);
}

FileRead MemoryStorage::loadFile(std::string_view name, std::uintmax_t mostBytes) const
{
    const auto path = pathOf(name);
    const auto file = path ? root_->files.find(*path) : root_->files.end();
    // A bad name and a missing file both end here, with neither bytes nor an error. Below this
    // line the path is known to be set.
    if (file == root_->files.end())
        return {};
    if (root_->unreadable.contains(*path))
        return {.error = std::make_error_code(std::errc::io_error)};
    // The limit itself is allowed: with 10, a file of 10 bytes loads and one of 11 is too large.
    if (file->second.size() > mostBytes)
        return {.error = std::make_error_code(std::errc::file_too_large)};
    return {.bytes = file->second};
}

FileResult MemoryStorage::writeFile(std::string_view name, std::string_view bytes)
{
    const auto path = pathOf(name);
    if (!path)
        return failure(std::errc::invalid_argument);
    // A refused write leaves the old content and the count untouched.
    if (!root_->writable)
        return failure(std::errc::no_space_on_device);
    root_->files[*path] = bytes;
    ++root_->writeCount;
    return {};
}

FileResult MemoryStorage::removeFile(std::string_view name)
{
    const auto path = pathOf(name);
    if (!path)
        return failure(std::errc::invalid_argument);
    // Removing a file that does not exist succeeds too, and removals are not counted as writes.
    root_->files.erase(*path);
    return {};
}

Storage::Aside MemoryStorage::moveAside(std::string_view name)
{
    const auto path = pathOf(name);
    const auto file = path ? root_->files.find(*path) : root_->files.end();
    if (file == root_->files.end())
        return {};
    Aside aside = asideName(name);
    // Without a free name the file stays where it is.
    if (aside.error)
        return aside;
    // The same prefix is used, so the file stays in its folder.
    root_->files[prefix_ + aside.name] = std::move(file->second);
    root_->files.erase(*path);
    return aside;
}

std::unique_ptr<Storage> MemoryStorage::subfolder(std::string_view path)
{
    checkFolderPath(path);
    // Prefixes add up: "b/c" below "a/" gives "a/b/c/". No entry is made for the folder itself.
    return std::unique_ptr<Storage>(new MemoryStorage(*root_, prefix_ + std::string(path) + '/'));
}

} // namespace mirrowen::test
