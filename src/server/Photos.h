// Profile photos: where they are served, which uploads count as one, and the robot faces of the neighbours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen::server {

// What the game appends to "/fileupload".
std::string photoPath(int custno);

// The picture encoded afresh, so that nothing but its pixels reaches other players.
// Nothing unless the bytes are a PNG of 60 x 60.
std::optional<std::string> cleanPhoto(std::string_view png);

std::string neighbourPhoto(int custno);

} // namespace mirrowen::server
