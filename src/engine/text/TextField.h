// A box of wrapped text. It is laid out only when it is measured or drawn, rasterised at the window's real density,
// and again only when it changes. It takes no touches unless told to.
#pragma once

#include "engine/display/Node.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace mirrowen {

class TextLayout;

class TextField : public Node {
public:
    TextField(double width, double height, std::string_view text, const TextStyle& style);
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setColor(Color color);
    void setBox(double width, double height);

    Rect textBounds() const;  // of the lines themselves, in the field's coordinates
    double shownSize() const; // the font size after shrinking
    bool overflows() const;

    // The line, of no width, in front of a character. For a text of one line that does not wrap.
    Rect caret(std::size_t index) const;

    std::string_view shownText() const override { return shownText_; } // without its markup

protected:
    std::optional<Rect> contentBounds() const override;
    void drawContent(Painter& painter) const override;

private:
    void refresh();
    const TextLayout& layout() const;

    Size box_;
    std::string text_;
    TextStyle style_;
    std::vector<TextRun> runs_;
    std::string shownText_;

    mutable std::unique_ptr<TextLayout> layout_;
    mutable Frame picture_;
    mutable double pictureDensity_ = 0; // 0 while there is no picture
};

} // namespace mirrowen
