// A line of text that shows near the bottom of the screen, in the plain layer, and fades away by itself.
#pragma once

#include "engine/display/ScreenFit.h"

namespace mirrowen {

class Toast : public ScreenFit {
public:
    enum class Length { Short, Long };

    // Replaces a toast that is still showing.
    static void show(std::string_view text, Length length = Length::Short);

    Toast(std::string_view text, Length length);
};

} // namespace mirrowen
