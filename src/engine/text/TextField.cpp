/*
 * Holds a text and derives the rest from it in two stages. refresh() parses the runs at once but
 * merely discards the layout and picture, which layout() and drawContent() make again on demand.
 * Whatever changes the text, style or box must therefore end in refresh().
 */
#include "engine/text/TextField.h"

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <utility>

namespace mirrowen {

TextField::TextField(double width, double height, std::string_view text, const TextStyle& style)
    : box_{width, height}, text_(text), style_(style)
{
    setTouchable(false);
    refresh();
}

// Defined here, where TextLayout is complete, as its unique_ptr needs to delete it.
TextField::~TextField() = default;

void TextField::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    refresh();
}

void TextField::setColor(Color color)
{
    if (std::exchange(style_.color, color) != color)
        refresh();
}

void TextField::setBox(double width, double height)
{
    if (const Size box{width, height}; std::exchange(box_, box) != box)
        refresh();
}

Rect TextField::textBounds() const
{
    return layout().bounds();
}

double TextField::shownSize() const
{
    return layout().fontSize();
}

bool TextField::overflows() const
{
    return layout().overflows();
}

Rect TextField::caret(std::size_t index) const
{
    return layout().caret(index);
}

std::optional<Rect> TextField::contentBounds() const
{
    // Only an automatic height needs the layout; otherwise the bounds cost no typesetting.
    const Size size = style_.fit == TextStyle::Fit::AutoHeight ? layout().box() : box_;
    return Rect{0, 0, size.width, size.height};
}

void TextField::drawContent(Painter& painter) const
{
    if (shownText_.empty())
        return;
    // The exchange stores the new density while comparing the old. The 0 that refresh() leaves
    // differs from a real density and so forces a new picture.
    if (std::exchange(pictureDensity_, painter.density()) != painter.density())
        picture_ = layout().rasterise(pictureDensity_);
    painter.drawCrisp(picture_);
}

void TextField::refresh()
{
    runs_ = style_.markup ? parseMarkup(text_) : std::vector<TextRun>{{decodeText(text_)}};
    shownText_.clear();
    for (const TextRun& run : runs_)
        shownText_ += encodeUtf8(run.characters);

    layout_.reset();
    picture_ = {};
    pictureDensity_ = 0;
}

const TextLayout& TextField::layout() const
{
    if (!layout_)
        layout_ = std::make_unique<TextLayout>(runs_, box_, style_);
    return *layout_;
}

} // namespace mirrowen
