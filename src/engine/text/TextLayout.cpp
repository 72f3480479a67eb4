#include "engine/text/TextLayout.h"

#include "engine/render/Canvas.h"

#include <pango/pangocairo.h>

namespace mirrowen {

namespace {

// In font sizes. They are ours and not the faces', so that the three languages sit alike: the baseline puts the
// middle of capitals, syllables and ideographs in the middle of the line.
constexpr double kLineHeight = 1.1;
constexpr double kLinePitch = 1.25;
constexpr double kBaseline = 0.91;
constexpr double kBoldSpread = 0.011;
constexpr double kOverhang = 0.3; // how far accents and tails may reach out of a line

constexpr double kSmallestSize = 6;
constexpr double kSizeStep = 0.25;
constexpr double kShrinkBeforeSplitting = 0.7; // a word is split only if this share of the size is still too large
constexpr double kTolerance = 0.01;

} // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, Size box, const TextStyle& style)
    : style_(style), box_(box), layout_(typeset(runs, style))
{
    if (style.fit != TextStyle::Fit::Shrink)
        breakLines(style.size, PANGO_WRAP_WORD_CHAR);
    else if (!shrinkToFit(std::max(style.size * kShrinkBeforeSplitting, kSmallestSize), PANGO_WRAP_WORD))
        shrinkToFit(kSmallestSize, PANGO_WRAP_WORD_CHAR);
    if (style.fit == TextStyle::Fit::AutoHeight)
        box_.height = bounds().height;
    alignLines();
}

Rect TextLayout::bounds() const
{
    Rect all = lines_.front().bounds;
    for (const Line& line : lines_)
        all = all.united(line.bounds);
    return all;
}

bool TextLayout::overflows() const
{
    const Rect all = bounds();
    return all.width > box_.width + kTolerance || all.height > box_.height + kTolerance;
}

Rect TextLayout::caret(std::size_t index) const
{
    const char* text = pango_layout_get_text(layout_.get());
    const auto count = std::min<glong>(static_cast<glong>(index), pango_layout_get_character_count(layout_.get()));
    const Line& line = lines_.front();
    int x = 0;
    pango_layout_line_index_to_x(line.glyphs, static_cast<int>(g_utf8_offset_to_pointer(text, count) - text), FALSE,
                                 &x);
    return {line.bounds.x + unitsOf(x), line.bounds.y, 0, line.bounds.height};
}

void TextLayout::breakLines(double fontSize, PangoWrapMode wrap)
{
    fontSize_ = std::max(fontSize, 1.0);
    const double width = std::clamp<double>(box_.width / fontSize_ * kTypesetEm, 0, G_MAXINT / 2);
    pango_layout_set_width(layout_.get(), style_.wrap ? static_cast<int>(width) : -1);
    pango_layout_set_wrap(layout_.get(), wrap);

    lines_.clear();
    for (const GSList* link = pango_layout_get_lines_readonly(layout_.get()); link; link = link->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle extent;
        pango_layout_line_get_extents(glyphs, nullptr, &extent);
        const double top = static_cast<double>(lines_.size()) * kLinePitch * fontSize_;
        lines_.push_back({glyphs, {0, top, unitsOf(extent.width), kLineHeight * fontSize_}});
    }
}

// Settles on the largest size that fits, or else on the smallest.
bool TextLayout::shrinkToFit(double smallest, PangoWrapMode wrap)
{
    const auto fitsAfter = [&](int steps) {
        breakLines(style_.size - steps * kSizeStep, wrap);
        return !overflows();
    };
    if (fitsAfter(0))
        return true;

    int tooFew = 0;
    int enough = static_cast<int>(std::max(style_.size - smallest, 0.0) / kSizeStep);
    while (enough - tooFew > 1) {
        const int middle = (tooFew + enough) / 2;
        (fitsAfter(middle) ? enough : tooFew) = middle;
    }
    return fitsAfter(enough);
}

// Of several lines that are too many, the first ones show.
void TextLayout::alignLines()
{
    const double spare = box_.height - bounds().height;
    const double top = (lines_.size() > 1 ? std::max(spare, 0.0) : spare) * style_.align.y;
    for (Line& line : lines_) {
        line.bounds.x = std::max(box_.width - line.bounds.width, 0.0) * style_.align.x;
        line.bounds.y += top;
    }
}

// Makes each run in turn the canvas's path, and visits it.
template <class Visit>
void TextLayout::traceRuns(Canvas& canvas, Point offset, double pixelsPerUnit, Visit visit) const
{
    cairo_t* context = canvas.context();
    for (const Line& line : lines_) {
        // On a pixel's edge, the level strokes of the letters stay sharp.
        const double baseline = std::round((line.bounds.y + kBaseline * fontSize_) * pixelsPerUnit) / pixelsPerUnit;
        double x = line.bounds.x;
        for (const GSList* link = line.glyphs->runs; link; link = link->next) {
            const auto& run = *static_cast<PangoGlyphItem*>(link->data);
            cairo_new_path(context);
            cairo_save(context);
            cairo_translate(context, x + offset.x, baseline + offset.y);
            cairo_scale(context, unitsOf(PANGO_SCALE), unitsOf(PANGO_SCALE));
            pango_cairo_glyph_string_path(context, run.item->analysis.font, run.glyphs);
            cairo_restore(context);
            visit(run);
            x += unitsOf(pango_glyph_string_get_width(run.glyphs));
        }
    }
}

// Paints the canvas's path as letters of the style's weight, spread further by `spread`.
void TextLayout::paintLetters(Canvas& canvas, double spread) const
{
    canvas.fill();
    if (const double width = spread + (style_.bold ? kBoldSpread * fontSize_ : 0); width > 0)
        canvas.stroke(2 * width);
}

Frame TextLayout::rasterise(double pixelsPerUnit) const
{
    const Rect shown = bounds().intersection({0, 0, box_.width, box_.height});
    if (shown.empty())
        return {};

    const auto& shadow = style_.shadow;
    const double outlineWidth = style_.outline ? style_.outline->width : 0;
    const double shadowReach = shadow ? shadow->blur + shadow->offset.length() : 0;
    Canvas canvas(shown.grown(kOverhang * fontSize_ + outlineWidth + shadowReach + 1 / pixelsPerUnit), pixelsPerUnit);

    const auto paintOutlined = [&](const PangoGlyphItem&) { paintLetters(canvas, outlineWidth); };
    if (shadow) {
        traceRuns(canvas, shadow->offset, pixelsPerUnit, paintOutlined);
        canvas.turnIntoShadow(shadow->color, shadow->blur, shadow->alpha);
    }
    if (style_.outline) {
        canvas.setColor(style_.outline->color);
        traceRuns(canvas, {}, pixelsPerUnit, paintOutlined);
    }
    traceRuns(canvas, {}, pixelsPerUnit, [&](const PangoGlyphItem& run) {
        canvas.setColor(markedColor(run).value_or(style_.color));
        paintLetters(canvas, 0);
    });
    return canvas.toFrame();
}

} // namespace mirrowen
