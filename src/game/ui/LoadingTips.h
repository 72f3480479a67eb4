// The advice shown while the screen changes.
#pragma once

#include "game/main/Tr.h"

#include <span>

namespace mirrowen {

std::span<const TrText> loadingTips();

} // namespace mirrowen
