/*
 * Keeps stored files from being overwritten or removed after trouble with them. load() notes a
 * name that failed to read, and setAside() one that could not be moved; write() and remove() ask
 * keptError() first and refuse those names.
 */
#include "platform/Storage.h"

#include <fmt/core.h>

#include <cstdio>
#include <stdexcept>

namespace mirrowen {

namespace {

// Starts at 1, because an error code of 0 means no error.
enum class Kept { Unread = 1, Unmoved };

class KeptCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "storage"; }
    std::string message(int why) const override
    {
        return static_cast<Kept>(why) == Kept::Unread ? "it is kept as it is, since it could not be read"
                                                      : "it is kept as it is, since it could not be set aside";
    }
};

const KeptCategory kKept;

} // namespace

FileRead Storage::load(std::string_view name, std::uintmax_t mostBytes) const
{
    FileRead stored = loadFile(name, mostBytes);
    // A later load that succeeds takes the name off the list, so it can be written again.
    if (stored.error)
        unread_.insert_or_assign(std::string(name), stored.error);
    else if (const auto unread = unread_.find(name); unread != unread_.end())
        unread_.erase(unread);
    return stored;
}

std::error_code Storage::readError(std::string_view name) const
{
    const auto unread = unread_.find(name);
    return unread == unread_.end() ? std::error_code() : unread->second;
}

FileResult Storage::write(std::string_view name, std::string_view bytes)
{
    if (const std::error_code kept = keptError(name))
        return FileResult(kept);
    return writeFile(name, bytes);
}

FileResult Storage::remove(std::string_view name)
{
    if (const std::error_code kept = keptError(name))
        return FileResult(kept);
    return removeFile(name);
}

FileResult Storage::setAside(std::string_view name)
{
    const Aside aside = moveAside(name);
    if (aside.error) {
        unmoved_.emplace(name);
        return FileResult(aside.error);
    }
    if (!aside.name.empty())
        fmt::print(stderr, "mirrowen: set {} aside as {}, as it could not be understood\n", name, aside.name);
    return {};
}

std::error_code Storage::keptError(std::string_view name) const
{
    // A name in both lists is reported as unread.
    if (unread_.contains(name))
        return {static_cast<int>(Kept::Unread), kKept};
    if (unmoved_.contains(name))
        return {static_cast<int>(Kept::Unmoved), kKept};
    return {};
}

Storage::Aside Storage::asideName(std::string_view name) const
{
    // Tries name.broken1, name.broken2 and so on, and takes the first that is surely free. A name
    // whose look-up fails is passed over; kMostUnseen failures in a row give up with the last
    // error, and a look-up that works starts that count again.
    for (int number = 1, unseen = 0;; ++number) {
        auto candidate = fmt::format("{}.broken{}", name, number);
        const Look look = lookUp(candidate);
        if (!look.there && !look.error)
            return {.name = std::move(candidate)};
        unseen = look.error ? unseen + 1 : 0;
        if (unseen == kMostUnseen)
            return {.error = look.error};
    }
}

void Storage::checkFolderPath(std::string_view path)
{
    // Checks the parts between slashes one by one: "a/b" gives "a", then "b", and a slash at the
    // end leaves an empty last part, which is checked too.
    for (std::string_view rest = path;;) {
        const auto slash = rest.find('/');
        if (!isPlainName(rest.substr(0, slash)))
            throw std::invalid_argument(fmt::format("\"{}\" is no path of a folder inside the storage", path));
        if (slash == std::string_view::npos)
            return;
        rest.remove_prefix(slash + 1);
    }
}

} // namespace mirrowen
