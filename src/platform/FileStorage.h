// Private storage in a folder that only the player can read, and that only one copy of the game can use at a time.
#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Storage.h"

#include <filesystem>
#include <stdexcept>

namespace mirrowen {

class FileStorage : public Storage {
public:
    // Another copy of the game holds the folder.
    struct InUse : std::runtime_error {
        InUse(const std::string& message, std::filesystem::path inUse)
            : runtime_error(message), folder(std::move(inUse))
        {
        }

        std::filesystem::path folder;
    };

    static std::filesystem::path defaultFolder();

    // Makes the folder. Throws, with a line fit to show the player, if it cannot be written, or InUse.
    explicit FileStorage(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }

    bool exists(std::string_view name) const override;
    std::unique_ptr<Storage> subfolder(std::string_view path) override;
    std::string placeOf(std::string_view name) const override { return (folder_ / name).string(); }

protected:
    Look lookUp(std::string_view name) const override;
    FileRead loadFile(std::string_view name, std::uintmax_t mostBytes) const override;
    FileResult writeFile(std::string_view name, std::string_view bytes) override;
    FileResult removeFile(std::string_view name) override;
    Aside moveAside(std::string_view name) override;

private:
    struct Inner {};
    FileStorage(Inner, std::filesystem::path root, std::filesystem::path below);

    // The folders between the root and this one that are not there yet, private as the root is.
    FileResult makeFolders() const;

    std::filesystem::path root_;
    std::filesystem::path below_; // the root's own is empty
    std::filesystem::path folder_;
    FileDescriptor lock_; // the root's; the system lets go of it however the process ends
};

} // namespace mirrowen
