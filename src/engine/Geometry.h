// Points, rectangles, affine transforms and colours. The y axis points down and angles are radians, clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace mirrowen {

// Serves both as a place and as an offset. Equality is exact, with no tolerance for rounding.
struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    double length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    double width = 0, height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// Half open: contains() takes the left and top edges but not the right and bottom ones, so a point
// on the border of two neighbours belongs to one of them. A width or height of zero or less makes
// it empty.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Rectangles that merely share an edge do not intersect, since their common part has no width
    // or no height.
    constexpr bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    constexpr bool operator==(const Rect&) const = default;

    // A negative margin shrinks the rectangle. Past half a side the size turns negative, which
    // empty() reports: width 10 with margin -6 gives -2.
    constexpr Rect grown(double margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    // Rectangles that lie apart give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // start at 20 with width max(0, 10 - 20) = 0.
    constexpr Rect intersection(const Rect& other) const
    {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    // An empty rectangle is not skipped but still stretches the result to its corner. around()
    // relies on this to add bare points.
    constexpr Rect united(const Rect& other) const
    {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    // The smallest rectangle round one or more points.
    static constexpr Rect around(std::span<const Point> points)
    {
        // Starts from the first point, because a default box would draw the origin in. Points (2,
        // 5) and (6, 1) give {2, 1, 4, 4}. An empty span has no front() and is not allowed.
        Rect box{points.front().x, points.front().y};
        for (const Point& point : points)
            box = box.united({point.x, point.y});
        return box;
    }
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    // The defaults leave every point where it is.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales and turns about the pivot, then moves the pivot to the position.
    static Matrix place(Point position, double scaleX, double scaleY, double rotation, Point pivot = {})
    {
        const double cos = rotation == 0 ? 1 : std::cos(rotation);
        const double sin = rotation == 0 ? 0 : std::sin(rotation);
        Matrix m{scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos};
        // `m` does not move anything yet, so m * pivot is where scaling and turning alone take the
        // pivot. With position (100, 50), scale 2 and pivot (10, 10) the shift is (80, 30), and
        // the pivot lands on (100, 50).
        const Point shift = position - m * pivot;
        m.tx = shift.x;
        m.ty = shift.y;
        return m;
    }

    constexpr Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // `inner` is applied first.
    constexpr Matrix operator*(const Matrix& inner) const
    {
        // The inner shift is scaled and turned by the outer matrix as well as moved, so it goes
        // through as a point.
        const Point origin = *this * Point{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    // The factor by which areas grow: negative for a mirroring transform, zero for one that
    // flattens.
    constexpr double determinant() const { return a * d - b * c; }

    // A transform that flattens everything has no inverse; it gives one that takes everything to the origin.
    constexpr Matrix inverted() const
    {
        const double k = determinant() == 0 ? 0 : 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    // The upright rectangle round a transformed one.
    constexpr Rect enclose(const Rect& r) const
    {
        // Works from one corner and the two edges that leave it: negative parts pull `low` out,
        // positive ones push `high`. A quarter turn (a 0, b 1, c -1, d 0) of {0, 0, 4, 2} has
        // edges (0, 4) and (-2, 0), which gives {-2, 0, 2, 4}.
        const Point corner = *this * Point{r.x, r.y};
        const Point across{a * r.width, b * r.width};
        const Point down{c * r.height, d * r.height};
        const Point low{std::min(across.x, 0.0) + std::min(down.x, 0.0),
                        std::min(across.y, 0.0) + std::min(down.y, 0.0)};
        const Point high{std::max(across.x, 0.0) + std::max(down.x, 0.0),
                         std::max(across.y, 0.0) + std::max(down.y, 0.0)};
        return {corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y};
    }
};

// A point of a rectangle, as fractions of its size.
struct Anchor {
    double x = 0, y = 0;

    constexpr bool operator==(const Anchor&) const = default;

    // Only declared here, because Anchor is incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Anchor TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight;
};

inline constexpr Anchor Anchor::TopLeft{0, 0}, Anchor::Top{0.5, 0}, Anchor::TopRight{1, 0};
inline constexpr Anchor Anchor::Left{0, 0.5}, Anchor::Centre{0.5, 0.5}, Anchor::Right{1, 0.5};
inline constexpr Anchor Anchor::BottomLeft{0, 1}, Anchor::Bottom{0.5, 1}, Anchor::BottomRight{1, 1};

using Color = std::uint32_t; // 0xRRGGBB

inline constexpr Color kWhite = 0xffffff;
inline constexpr Color kBlack = 0x000000;

// In stage units, not pixels. The engine stretches them over the screen, each axis by its own
// factor.
inline constexpr double kStageWidth = 480;
inline constexpr double kStageHeight = 800;
inline constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};
inline constexpr Point kStageCentre = kStageRect.centre();

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

} // namespace mirrowen
