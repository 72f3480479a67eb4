/*
 * Passes each read and write on to the wrapped storage unless a test has asked for a failure.
 * Subfolders share the root's refusal flag by reference, so the root must outlive them, while read
 * failures and counts belong to each wrapper alone.
 */
#include "support/fakes/RefusingStorage.h"

namespace mirrowen::test {

RefusingStorage::RefusingStorage(std::unique_ptr<Storage> folder, const bool& refusing)
    : folder_(std::move(folder)), files_(*folder_), refusingAbove_(refusing)
{
}

FileRead RefusingStorage::loadFile(std::string_view name, std::uintmax_t mostBytes) const
{
    // Counted before the decision, so with a failing number of 2 the first read passes and the
    // second fails.
    const int read = ++reads_[std::string(name)];
    const auto failing = failingFrom.find(name);
    const bool fails = unreadable.contains(name) || (failing != failingFrom.end() && read >= failing->second);
    if (fails && files_.exists(name))
        return {.error = std::make_error_code(std::errc::io_error)};
    return files_.load(name, mostBytes);
}

FileResult RefusingStorage::writeFile(std::string_view name, std::string_view bytes)
{
    if (refusingAbove_)
        return FileResult(std::make_error_code(std::errc::no_space_on_device));
    return files_.write(name, bytes);
}

std::unique_ptr<Storage> RefusingStorage::subfolder(std::string_view path)
{
    return std::unique_ptr<Storage>(new RefusingStorage(files_.subfolder(path), refusingAbove_));
}

} // namespace mirrowen::test
