/*
 * Shows the dropping's picture with its bottom edge ten units below the origin.
 */
#include "game/objects/farm/PooObj.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"

namespace mirrowen {

PooObj::PooObj()
{
    setName("poo");
    place<Image>({0, 10, Anchor::Bottom}, Assets::getFarm().frame("poo0000"));
}

} // namespace mirrowen
