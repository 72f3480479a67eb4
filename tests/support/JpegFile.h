// Photos as a camera would write them, for the tests of the game's photo reader. The game itself never writes one.
#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace mirrowen::test {

std::string encodeJpeg(const Bitmap& bitmap, int quality);

} // namespace mirrowen::test
