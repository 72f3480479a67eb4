// Whole files in and out, and where the desktop wants them kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace mirrowen {

// How a change to a file went: well, or not, and then the system's reason.
class [[nodiscard]] FileResult {
public:
    FileResult() = default; // well
    explicit FileResult(std::error_code error) : error_(error) {}

    // The reason that errno holds now.
    static FileResult ofErrno();

    explicit operator bool() const { return !error_; }
    const std::error_code& error() const { return error_; }

private:
    std::error_code error_;
};

// What reading a whole file found: its bytes; or none, and then an error unless there is no such file. An error says
// nothing of the content, which may be sound.
struct [[nodiscard]] FileRead {
    std::optional<std::string> bytes;
    std::error_code error;
};

// A file that is there but could not be read, and the system's reason; or one that was read and cannot be understood,
// and then the reason is notUnderstood().
struct UnreadFile {
    std::string name;
    std::error_code reason;
};

// The reason of a file whose bytes were read but hold nothing that its reader can take: "it cannot be understood".
std::error_code notUnderstood();

// Whether the name stays inside the folder it is joined to.
bool isPlainName(std::string_view name);

// Nothing for what is not a readable, regular file of at most that size.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& file,
                                                  std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// The same, telling a file that is not there from one that could not be read.
[[nodiscard]] FileRead readFileOrError(const std::filesystem::path& file,
                                       std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

// Writes beside the file, flushes to the disk and renames, so that a crash leaves the old content or the new. Once the
// new content is in place the write has worked: a folder that then cannot be flushed is only said on stderr.
[[nodiscard]] FileResult replaceFile(const std::filesystem::path& file, std::string_view bytes,
                                     std::filesystem::perms permissions);

// One line on standard error: what could not be done to which file, and the system's reason.
void reportFileError(std::string_view doing, std::string_view file, const std::error_code& error);

std::filesystem::path homeFolder();

// The folder that an XDG variable names, or else its usual place under the home folder.
std::filesystem::path xdgFolder(const char* variable, std::string_view usualPlace);

} // namespace mirrowen
