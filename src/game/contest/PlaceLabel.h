// "1st", "2nd" and "3rd" as pictures, which both games' atlases and the contest popups' have.
#pragma once

#include "engine/render/Atlas.h"
#include "game/main/Tr.h"

namespace mirrowen {

inline const Frame& placeLabel(const Atlas& atlas, int place)
{
    return atlas.frame("rankTxt", byLang(0, 3, 6) + place - 1);
}

} // namespace mirrowen
