// What the desktop's own box tells the player when a file of the data folder cannot be read and the game cannot start.
#pragma once

#include "platform/Files.h"

#include <string>
#include <string_view>

namespace mirrowen {

struct UnreadFileNotice {
    std::string title;
    std::string text;
};

// In the game's language, with the file named by its place on the disk. The reason is the system's, put in that
// language where it is one that a player meets.
UnreadFileNotice unreadFileNotice(const UnreadFile& file, std::string_view place);

} // namespace mirrowen
