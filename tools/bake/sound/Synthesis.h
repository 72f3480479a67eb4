// Turns a recipe into samples: tones, filtered noise, and animal cries from a small formant synthesiser.
#pragma once

#include "bake/sound/Orchestra.h"
#include "bake/sound/Recipe.h"

namespace mirrowen::bake {

// In mono, starting at once and ending softly. Empty if the recipe makes no sound. The level is left to the caller.
Samples synthesise(const Recipe& recipe, const Orchestra& orchestra);

} // namespace mirrowen::bake
