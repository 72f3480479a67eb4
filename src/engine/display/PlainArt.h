// The game's look for the toast and the alert, drawn by code because the engine has no atlas of its own.
#pragma once

#include "engine/render/Frame.h"

namespace mirrowen::plainArt {

inline constexpr Color kInk = 0x5b3a29;
inline constexpr Color kCream = 0xfff6e3;

struct Gloss {
    Color top, bottom, side;
};

inline constexpr Gloss kGreen{0xa6e25f, 0x6bbd3c, 0x4a9428};
inline constexpr Gloss kOrange{0xffcf5c, 0xf79a2e, 0xc9741f};

// A button's face leaves this much of its height to the side below it.
inline constexpr double kButtonSide = 7;

Frame panel(Size size); // cream, in a wooden frame
Frame ribbon(Size size);
Frame button(Size size, const Gloss& gloss);
Frame pill(Size size); // dark, for light text

} // namespace mirrowen::plainArt
