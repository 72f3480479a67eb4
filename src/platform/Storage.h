// The game's private files, by plain name. A name that is empty, "." or "..", or holds a separator, names no file.
#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace mirrowen {

class Storage {
public:
    virtual ~Storage() = default;

    [[nodiscard]] virtual bool exists(std::string_view name) const = 0;

    // Far more than any save can hold: the largest are some kilobytes. A file larger than what its reader allows is
    // refused by its size before a byte of it is read, as one that could not be read (file_too_large), and stays.
    static constexpr std::uintmax_t kMostSaveBytes = 4 << 20;

    // The bytes; or none, with an error if the file is there but could not be read. What is no save, a picture say,
    // may be allowed more.
    [[nodiscard]] FileRead load(std::string_view name, std::uintmax_t mostBytes = kMostSaveBytes) const;

    // The bytes, or nothing if the file is not there or could not be read.
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const { return load(name).bytes; }

    // Why the last read of the file here failed, or nothing if it did not: it is there, and what it holds is not known.
    [[nodiscard]] std::error_code readError(std::string_view name) const;

    // All or nothing: a kill at any moment leaves the old content or the new, and so does a failure. A file whose last
    // read here failed is not written over, as what the game holds in its place did not come from it: the file stays
    // for a later run, until a read of it works again. Nor is a file that could not be set aside.
    [[nodiscard]] FileResult write(std::string_view name, std::string_view bytes);

    // A file that is not there is no failure. One that is kept from being written over is not removed either.
    [[nodiscard]] FileResult remove(std::string_view name);

    // Moves a file that could not be understood out of the way, under a name of its own, so that no save overwrites it,
    // and says so on stderr. One that cannot be moved stays where it is, and no save is written over it.
    [[nodiscard]] FileResult setAside(std::string_view name);

    // A folder inside this one, by a path of plain names joined by "/", which the first write there makes. Its files
    // are named as this one's are. It may not outlive this storage. Throws for a path of another kind.
    [[nodiscard]] virtual std::unique_ptr<Storage> subfolder(std::string_view path) = 0;

    // Where a player finds the file: its path on the disk, or the name itself where it lies on none.
    [[nodiscard]] virtual std::string placeOf(std::string_view name) const { return std::string(name); }

protected:
    virtual FileRead loadFile(std::string_view name, std::uintmax_t mostBytes) const = 0;
    virtual FileResult writeFile(std::string_view name, std::string_view bytes) = 0;
    virtual FileResult removeFile(std::string_view name) = 0;

    // Whether a file lies under the name; or, when that cannot be told, why. By default exists(), which cannot fail.
    struct Look {
        bool there = false;
        std::error_code error;
    };
    virtual Look lookUp(std::string_view name) const { return {.there = exists(name)}; }

    // The first of "<name>.broken1", "<name>.broken2", ... that is free. One that cannot be looked at may hide a file
    // set aside earlier, so it counts as taken; after kMostUnseen of those in a row the search gives up, with the
    // reason.
    struct Aside {
        std::string name;
        std::error_code error;
    };
    static constexpr int kMostUnseen = 16;
    Aside asideName(std::string_view name) const;

    // Moves the file to the first free name of asideName(), and answers that name; or an error, and then the file has
    // not moved. A file that is not there answers neither.
    virtual Aside moveAside(std::string_view name) = 0;

    // Throws unless every part of the path is a plain name.
    static void checkFolderPath(std::string_view path);

private:
    // Why a write or a removal of the file is refused, if it is.
    std::error_code keptError(std::string_view name) const;

    mutable std::map<std::string, std::error_code, std::less<>> unread_; // the names whose last read failed, and why
    std::set<std::string, std::less<>> unmoved_; // files that could not be understood, nor be set aside
};

} // namespace mirrowen
