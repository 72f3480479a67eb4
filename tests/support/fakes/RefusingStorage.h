// Storage in front of another, whose writes a test can refuse, as a full disk refuses them, while what is there still
// reads back; and whose reads of some files it can fail, as a failing disk or a refused permission does.
#pragma once

#include "platform/Storage.h"

#include <map>
#include <set>

namespace mirrowen::test {

class RefusingStorage : public Storage {
public:
    explicit RefusingStorage(Storage& files) : files_(files) {}

    bool exists(std::string_view name) const override { return files_.exists(name); }
    std::unique_ptr<Storage> subfolder(std::string_view path) override;
    std::string placeOf(std::string_view name) const override { return files_.placeOf(name); }

    bool refusing = false;                         // with no space left on the device; the subfolders follow
    std::set<std::string, std::less<>> unreadable; // names in this folder that are there, but whose reads fail
    // Names in this folder whose reads fail from the one of that number on, the first being 1, as a disk that fails in
    // the middle of a run.
    std::map<std::string, int, std::less<>> failingFrom;
    // How many times the name has been read so far.
    int reads(std::string_view name) const
    {
        const auto found = reads_.find(name);
        return found == reads_.end() ? 0 : found->second;
    }

protected:
    FileRead loadFile(std::string_view name, std::uintmax_t mostBytes) const override;
    FileResult writeFile(std::string_view name, std::string_view bytes) override;
    FileResult removeFile(std::string_view name) override { return files_.remove(name); }
    Aside moveAside(std::string_view name) override { return {.error = files_.setAside(name).error()}; }

private:
    RefusingStorage(std::unique_ptr<Storage> folder, const bool& refusing);

    std::unique_ptr<Storage> folder_; // a subfolder's own
    Storage& files_;
    const bool& refusingAbove_ = refusing;
    mutable std::map<std::string, int, std::less<>> reads_; // so far, by name
};

} // namespace mirrowen::test
