// A box of wrapped text. It is rasterised at the window's real density, and again only when it changes.
// It takes no touches unless told to.
#pragma once

#include "engine/display/Node.h"
#include "engine/text/TextStyle.h"

namespace mirrowen {

class TextField : public Node {
public:
    TextField(double width, double height, std::string_view text, const TextStyle& style);

    const std::string& text() const;
    void setText(std::string_view text);

    const TextStyle& style() const;
    void setStyle(const TextStyle& style);
    void setColor(Color color);
    void setBox(double width, double height);

    Rect textBounds() const;  // of the lines themselves, in the field's coordinates
    double shownSize() const; // the font size after shrinking
    bool overflows() const;

    std::string_view shownText() const override;
};

} // namespace mirrowen
