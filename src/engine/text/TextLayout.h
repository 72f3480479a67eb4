// A text set in its box: wrapped, shrunk and aligned, in stage units. It can be measured, and rasterised at any
// density.
#pragma once

#include "engine/render/Frame.h"
#include "engine/text/Typesetter.h"

namespace mirrowen {

class Canvas;

class TextLayout {
public:
    TextLayout(const std::vector<TextRun>& runs, Size box, const TextStyle& style);

    double fontSize() const { return fontSize_; }
    Size box() const { return box_; } // with its automatic height
    Rect bounds() const;
    bool overflows() const;

    // The line, of no width, in front of a character. For a text of one line that does not wrap.
    Rect caret(std::size_t index) const;

    // The frame's origin is the box's top left corner.
    Frame rasterise(double pixelsPerUnit) const;

private:
    struct Line {
        PangoLayoutLine* glyphs;
        Rect bounds;
    };

    void breakLines(double fontSize, PangoWrapMode wrap);
    bool shrinkToFit(double smallest, PangoWrapMode wrap);
    void alignLines();
    double unitsOf(int pangoUnits) const { return pangoUnits * fontSize_ / kTypesetEm; }

    template <class Visit>
    void traceRuns(Canvas& canvas, Point offset, double pixelsPerUnit, Visit visit) const;
    void paintLetters(Canvas& canvas, double spread) const;

    TextStyle style_;
    Size box_;
    double fontSize_ = 0;
    PangoLayoutPtr layout_;
    std::vector<Line> lines_; // never empty
};

} // namespace mirrowen
