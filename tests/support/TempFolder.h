// A fresh folder that goes, with all it holds, when this does.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mirrowen::test {

// Each object owns exactly one folder on disk.
class TempFolder {
public:
    TempFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "mirrowen-XXXXXX";
        // mkdtemp overwrites the six X's in place and creates the folder, so it needs a writable
        // string, and path_ can only be set afterwards.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("no temporary folder");
        path_ = name;
    }

    // A copy would hold the same path, and the first of the two to go would delete the folder
    // under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder()
    {
        // With an error code, remove_all reports a failed deletion here instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace mirrowen::test
