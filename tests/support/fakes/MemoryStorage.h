// Private storage in a map that a test can fill and inspect.
#pragma once

#include "platform/Storage.h"

#include <map>
#include <set>

namespace mirrowen::test {

class MemoryStorage : public Storage {
public:
    MemoryStorage() = default;
    MemoryStorage(const MemoryStorage&) = delete;
    MemoryStorage& operator=(const MemoryStorage&) = delete;

    bool exists(std::string_view name) const override;
    std::unique_ptr<Storage> subfolder(std::string_view path) override;

protected:
    FileRead loadFile(std::string_view name, std::uintmax_t mostBytes) const override;
    FileResult writeFile(std::string_view name, std::string_view bytes) override;
    FileResult removeFile(std::string_view name) override;
    Aside moveAside(std::string_view name) override;

public:
    // By their paths from the root, such as "folder/name". A subfolder's are here too.
    std::map<std::string, std::string, std::less<>> files;
    bool writable = true;                          // false: a full disk
    std::set<std::string, std::less<>> unreadable; // there, but their reads fail, as on a failing disk
    int writeCount = 0;

private:
    MemoryStorage(MemoryStorage& root, std::string prefix) : root_(&root), prefix_(std::move(prefix)) {}

    // Where the file lies in the root's map, or nothing for a name that names no file.
    std::optional<std::string> pathOf(std::string_view name) const;

    MemoryStorage* root_ = this;
    std::string prefix_; // "folder/" for a subfolder
};

} // namespace mirrowen::test
