// Named frames on one or more texture pages, read from a baked XML layout (docs/art.md).
#pragma once

#include "engine/render/Frame.h"

#include <filesystem>
#include <string_view>

namespace mirrowen {

class Atlas {
public:
    // Throws MissingAsset if the layout or one of its pages is absent or unreadable.
    explicit Atlas(const std::filesystem::path& layout);

    bool has(std::string_view name) const;

    // These throw MissingAsset if nothing matches.
    const Frame& frame(std::string_view name) const;
    const Frame& frame(std::string_view stem, int number) const; // ("okBtn", 2) is "okBtn0002"
    Frames frames(std::string_view prefix) const;                // every frame with the prefix, in byte order

private:
    std::string name_;
    Frames frames_; // sorted by name
};

} // namespace mirrowen
