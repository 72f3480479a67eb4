// What the desktop's own box tells the player when a file of the data folder cannot be read, or the store of the
// game's own server cannot be opened, and the game cannot start.
#pragma once

#include "platform/Files.h"

#include <string>
#include <string_view>
#include <system_error>

namespace mirrowen {

struct UnreadFileNotice {
    std::string title;
    std::string text;
};

// In the game's language, with the file named by its place on the disk. The reason is the system's, put in that
// language where it is one that a player meets; a device id that cannot be understood is said as such.
UnreadFileNotice unreadFileNotice(const UnreadFile& file, std::string_view place);

// What is wrong with a store's file itself, where the system gave no reason.
enum class BrokenStore { No, NotAStore, OtherVersion };

// The same, when the store of the server that the game runs inside itself cannot be opened: its file, or its folder,
// and the system's reason; or, where the system gave none, what is wrong with the file, or else the store's own
// `fault`. The game has not chosen its language yet, and this run never will: it is the one that the game would speak
// with this locale or language code.
UnreadFileNotice unopenedStoreNotice(std::string_view localeName, std::string_view place, const std::error_code& reason,
                                     BrokenStore broken, std::string_view fault);

} // namespace mirrowen
