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
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;
    void setAside(std::string_view name) override;

private:
    std::filesystem::path folder_;
    FileDescriptor lock_; // the system lets go of it however the process ends
};

} // namespace mirrowen
