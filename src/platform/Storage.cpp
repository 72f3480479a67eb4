#include "platform/Storage.h"

#include <fmt/core.h>

#include <stdexcept>

namespace mirrowen {

namespace {

class KeptCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "storage"; }
    std::string message(int) const override { return "it is kept as it is, since it could not be read"; }
};

const KeptCategory kKept;

} // namespace

FileRead Storage::load(std::string_view name) const
{
    FileRead stored = loadFile(name);
    if (stored.error)
        unread_.emplace(name);
    else if (const auto unread = unread_.find(name); unread != unread_.end())
        unread_.erase(unread);
    return stored;
}

FileResult Storage::write(std::string_view name, std::string_view bytes)
{
    if (unread_.contains(name))
        return FileResult(std::error_code(1, kKept));
    return writeFile(name, bytes);
}

FileResult Storage::remove(std::string_view name)
{
    FileResult removed = removeFile(name);
    if (const auto unread = unread_.find(name); removed && unread != unread_.end())
        unread_.erase(unread);
    return removed;
}

Storage::Aside Storage::asideName(std::string_view name) const
{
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
