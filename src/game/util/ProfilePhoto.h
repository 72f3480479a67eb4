// Makes the small square photo that other players see out of a picture file of the player's choice.
#pragma once

#include "platform/Bitmap.h"

namespace mirrowen {

// The middle of the picture, upright and opaque, 60 x 60. Nothing for a file that cannot be read as a picture.
std::optional<Bitmap> makeProfilePhoto(std::string_view fileBytes);

} // namespace mirrowen
