// Private storage in a map that a test can fill and inspect.
#pragma once

#include "platform/Storage.h"

#include <map>

namespace mirrowen::test {

class MemoryStorage : public Storage {
public:
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;
    void setAside(std::string_view name) override;

    std::map<std::string, std::string, std::less<>> files;
    bool writable = true; // false: a full disk
    int writeCount = 0;
};

} // namespace mirrowen::test
