// The game's private files, by plain name. A name that is empty, "." or "..", or holds a separator, names no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<std::string> read(std::string_view name) const = 0;

    // All or nothing: a kill at any moment leaves the old content or the new. False if it could not be written.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;

    virtual void remove(std::string_view name) = 0;

    // Moves a file that could not be understood out of the way, under a name of its own, so that no save overwrites it.
    virtual void setAside(std::string_view name) = 0;

protected:
    // The first of "<name>.broken1", "<name>.broken2", ... that is free.
    std::string asideName(std::string_view name) const;
};

} // namespace mirrowen
