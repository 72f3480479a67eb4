// One numbered picture of a family, centred on its position, or nothing. It takes no touches.
// Unlike a Clip it holds only the frame on show, which counts in lists of 150 boxes; so its atlas must be a lasting
// one.
#pragma once

#include "engine/display/Image.h"

namespace mirrowen {

class Atlas;

class Mark : public Image {
public:
    // It starts hidden. The stem is a constant: with "gradeMark", show(2) shows "gradeMark0002".
    Mark(const Atlas& atlas, std::string_view stem);

    void show(int number = 0);
    void showIf(bool shown, int number = 0);
    void showIfDrawn(int number); // for a number from outside: one without a picture shows nothing
    void hide() { setVisible(false); }

private:
    const Atlas& atlas_;
    std::string_view stem_;
};

} // namespace mirrowen
