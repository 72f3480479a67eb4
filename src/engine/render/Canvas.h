// A Cairo surface for the pictures that are made while the game runs: text, and the few shapes that have no atlas.
// It is drawn on in stage units.
#pragma once

#include "engine/render/Frame.h"

#include <cairo.h>

#include <memory>

namespace mirrowen {

class Canvas {
public:
    // Covers at least `area`. Its pixel grid passes through (0, 0).
    Canvas(const Rect& area, double pixelsPerUnit);

    cairo_t* context() const { return context_.get(); }

    void setColor(Color color, double alpha = 1);
    void setGradient(Color top, Color bottom, const Rect& over);

    // These work on Cairo's current path, and leave it in place.
    void fill();
    void stroke(double width);

    // Starts a new path.
    void roundedRect(const Rect& rect, double radius);

    // Turns all that is drawn so far into its shadow, spread by `blur`. A strength above 1 makes it denser.
    void turnIntoShadow(Color color, double blur, double strength);

    // The frame's origin is the canvas's (0, 0).
    Frame toFrame() const;

private:
    double pixelsPerUnit_;
    Rect pixels_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace mirrowen
