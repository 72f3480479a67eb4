#include "support/fakes/MemoryStorage.h"

#include "platform/Files.h"

namespace mirrowen::test {

bool MemoryStorage::exists(std::string_view name) const
{
    return files.contains(name);
}

std::optional<std::string> MemoryStorage::read(std::string_view name) const
{
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

bool MemoryStorage::write(std::string_view name, std::string_view bytes)
{
    if (!writable || !isPlainName(name))
        return false;
    files[std::string(name)] = bytes;
    ++writeCount;
    return true;
}

void MemoryStorage::remove(std::string_view name)
{
    files.erase(std::string(name));
}

void MemoryStorage::setAside(std::string_view name)
{
    if (const auto bytes = read(name)) {
        files[asideName(name)] = *bytes;
        remove(name);
    }
}

} // namespace mirrowen::test
