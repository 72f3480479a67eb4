// How a text is set. Write only what differs: {.size = 18, .color = kWhite, .bold = true, .outline = {{0x5b3a29, 2}}}.
#pragma once

#include "engine/Geometry.h"

#include <optional>

namespace mirrowen {

struct TextStyle {
    enum class Font { Verdana, Default }; // the game's rounded face; the device's own, which suits Japanese
    enum class Fit { None, Shrink, AutoHeight };

    struct Outline {
        Color color;
        double width; // outside the letters
        bool operator==(const Outline&) const = default;
    };

    // With no offset it is a glow.
    struct Shadow {
        Color color;
        double blur = 0;
        Point offset;
        double alpha = 1; // above 1 it makes a blurred glow denser
        bool operator==(const Shadow&) const = default;
    };

    double size = 16;
    Color color = kBlack;
    bool bold = false;
    Anchor align = Anchor::Centre;
    Fit fit = Fit::Shrink;
    bool markup = false; // <font color> is read; never for what a player wrote
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;
    Font font = Font::Verdana;
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace mirrowen
