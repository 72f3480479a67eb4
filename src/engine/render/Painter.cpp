/*
 * Walks a tree of nodes, parents before children, and turns what they draw into triangles in a
 * DrawList. The matrix, opacity and style inherited so far are changed on the way into a node and
 * put back on the way out, so siblings do not affect one another. An opaque picture that is large
 * enough first has what it covers cut from the list, and a black veil over everything may darken
 * the list instead of being added, so calls must come in the order of the layers.
 */
#include "engine/render/Painter.h"

#include "engine/display/Node.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <optional>

namespace mirrowen {

namespace {

using Vertex = DrawList::Vertex;
using VertexColor = decltype(Vertex::color);

// Not-a-number counts as 0.
double clampedOpacity(double alpha)
{
    return alpha > 0 ? std::min(alpha, 1.0) : 0;
}

VertexColor premultiplied(Color color, double alpha)
{
    // Opacity goes into the colours too, as the renderer blends with a source factor of one:
    // 0xff8000 at 0.5 becomes 128, 64, 0 with alpha 128.
    const auto scaled = [alpha](Color channel) {
        return static_cast<std::uint8_t>(std::lround((channel & 0xff) * alpha));
    };
    return {scaled(color >> 16), scaled(color >> 8), scaled(color), scaled(0xff)};
}

Vertex vertex(Point at, Point inTexture, VertexColor color)
{
    return {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(inTexture.x),
            static_cast<float>(inTexture.y), color};
}

Rect wholePixels(const Rect& rect)
{
    // Edges are rounded, not the width, so clips that share an edge still share it: 10.4 to 15.6
    // becomes 10 to 16, though its width of 5.2 would round to 5.
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

// The whole pixels whose centres lie well inside a rectangle.
Rect pixelsWithin(const Rect& rect)
{
    const double left = std::ceil(rect.x);
    const double top = std::ceil(rect.y);
    return {left, top, std::floor(rect.right()) - left, std::floor(rect.bottom()) - top};
}

// Where a frame drawn upright comes out opaque. Bilinear sampling reaches half a texel beyond the point it samples.
// A frame squeezed along one axis may be drawn from a mipmap, where the texels round the opaque part's edge take in
// what lies beyond it: its batch is mipmapped if any picture in it is shrunk.
Rect opaquePixels(const Frame& frame, const Matrix& toPixels)
{
    if (frame.opaque.empty() || toPixels.b != 0 || toPixels.c != 0)
        return {};
    // Half a texel in stage units: 200 texels across 100 units give 0.25, which the opaque part
    // then loses at either side.
    const double halfX = frame.trimmed.width / frame.region.width / 2;
    const double halfY = frame.trimmed.height / frame.region.height / 2;
    constexpr double kFewestPixelsToATexel = Shader::kMipmapsBelow * 1.01; // past the rounding of the level of detail
    if (std::abs(toPixels.a) * 2 * halfX < kFewestPixelsToATexel ||
        std::abs(toPixels.d) * 2 * halfY < kFewestPixelsToATexel)
        return {};
    const Rect& opaque = frame.opaque;
    const Rect sampled{opaque.x + halfX, opaque.y + halfY, opaque.width - 2 * halfX, opaque.height - 2 * halfY};
    return sampled.empty() ? Rect{} : pixelsWithin(toPixels.enclose(sampled));
}

// The outline's rectangle, if the outline is one and stays upright.
std::optional<Rect> uprightRectangle(std::span<const Point> outline, const Matrix& toPixels)
{
    if (outline.size() != 4 || toPixels.b != 0 || toPixels.c != 0)
        return {};
    const Rect box = Rect::around(outline);
    unsigned corners = 0;
    for (const Point& point : outline) {
        const bool left = point.x == box.x;
        const bool top = point.y == box.y;
        if ((!left && point.x != box.right()) || (!top && point.y != box.bottom()))
            return {};
        // Each corner has a bit of its own, so a repeated point, or a box without width or height,
        // leaves a bit unset.
        corners |= 1U << (left * 2 + top);
    }
    if (corners != 0b1111)
        return {};
    return toPixels.enclose(box);
}

// By area, so that a bar squeezed along one axis stays sharp along the other.
bool isShrunk(const Frame& frame, const Matrix& toPixels)
{
    // The determinant is the matrix's scale of areas; the threshold is for one side, so it is
    // squared below.
    const double pixels = std::abs(toPixels.determinant()) * frame.trimmed.width * frame.trimmed.height;
    return pixels < frame.region.width * frame.region.height * Shader::kMipmapsBelow * Shader::kMipmapsBelow;
}

} // namespace

Painter::Painter(DrawList& list, const Matrix& view) : list_(list), density_(view.a), state_{view}
{
    // The list needs its size before this: the clip is taken from it once, and can only shrink
    // further down the tree.
    state_.style.clip = {0, 0, static_cast<double>(list.width()), static_cast<double>(list.height())};
}

void Painter::paint(const Node& node)
{
    if (!node.visible() || node.alpha() <= 0)
        return;
    const Matrix outer = state_.toPixels;
    state_.toPixels = outer * node.drawnTransform();
    paintInPlace(node);
    state_.toPixels = outer;
}

void Painter::paintInPlace(const Node& node)
{
    const State outer = state_;
    inherit(node);
    // Descendants cannot widen the clip, so an empty one ends the walk here. Content goes before
    // the children and so lies beneath them.
    if (!state_.style.clip.empty()) {
        node.drawContent(*this);
        for (const auto& child : node.children())
            paint(*child);
    }
    state_ = outer;
}

void Painter::inherit(const Node& node)
{
    state_.alpha *= clampedOpacity(node.alpha());
    Style& style = state_.style;
    // Blend replaces the inherited one, while the filter combines: a saturation of -0.5 on both a
    // node and its parent leaves a colourfulness of 0.25.
    if (node.blend() != Blend::Inherit)
        style.blend = node.blend();
    style.filter.colourfulness *= 1 + node.saturation();
    style.filter.brightness += node.brightness();
    // The matrix must already hold this node's transform. A turned clip becomes its upright
    // bounding box.
    if (const auto& clip = node.clipRect())
        style.clip = clip->empty() ? Rect{} : style.clip.intersection(wholePixels(state_.toPixels.enclose(*clip)));
}

Style Painter::styleOf(const Paint& paint) const
{
    Style style = state_.style;
    if (paint.blend != Blend::Inherit)
        style.blend = paint.blend;
    return style;
}

void Painter::draw(const Frame& frame, const Matrix& placement, const Paint& paint)
{
    const double alpha = state_.alpha * clampedOpacity(paint.alpha);
    const Matrix toPixels = state_.toPixels * placement;
    const Rect& shape = frame.trimmed;
    if (!frame.texture || alpha == 0 || !toPixels.enclose(shape).intersects(state_.style.clip))
        return;

    const Rect source =
        Matrix{.a = 1.0 / frame.texture->width(), .d = 1.0 / frame.texture->height()}.enclose(frame.region);
    const VertexColor color = premultiplied(paint.color, alpha);
    const auto corner = [&](Anchor at) {
        return vertex(toPixels * Point{shape.x + shape.width * at.x, shape.y + shape.height * at.y},
                      {source.x + source.width * at.x, source.y + source.height * at.y}, color);
    };
    const Vertex topRight = corner(Anchor::TopRight);
    const Vertex bottomLeft = corner(Anchor::BottomLeft);
    const Vertex triangles[] = {corner(Anchor::TopLeft),    topRight, bottomLeft, bottomLeft, topRight,
                                corner(Anchor::BottomRight)};
    const Style style = styleOf(paint);
    const bool shrunk = isShrunk(frame, toPixels);
    // Must come before add(), or the frame would be cut by its own opaque area.
    if (!shrunk && coversWhatIsBeneath(color, style))
        hideBeneath(opaquePixels(frame, toPixels), style);
    list_.add(frame.texture, style, triangles, shrunk);
}

bool Painter::coversWhatIsBeneath(const VertexColor& color, const Style& style)
{
    // Judged after rounding, so an opacity of 0.999 counts as opaque (254.7 becomes 255).
    return color[3] == 0xff && style.blend == Blend::Normal;
}

void Painter::hideBeneath(const Rect& area, const Style& style)
{
    // Cutting costs a pass over all that is drawn, and a small picture saves too little for it.
    constexpr double kSmallestShare = 1.0 / 32;
    // A picture covers nothing outside its clip. On a target of 1280 by 720 the least area is
    // 28800 pixels, such as 240 by 120.
    const Rect hidden = area.intersection(style.clip);
    if (hidden.width * hidden.height >= kSmallestShare * list_.width() * list_.height())
        list_.hide(hidden);
}

void Painter::drawCrisp(const Frame& frame)
{
    // A window's two axes differ a little, as its sides are whole pixels.
    const auto unscaled = [this](double scale) { return std::abs(scale / density_ - 1) < 0.005; };
    const Matrix& toPixels = state_.toPixels;
    Matrix placement{.tx = -frame.origin.x, .ty = -frame.origin.y};
    if (toPixels.b == 0 && toPixels.c == 0 && unscaled(toPixels.a) && unscaled(toPixels.d)) {
        const Matrix snapped{density_, 0, 0, density_, std::round(toPixels.tx), std::round(toPixels.ty)};
        // draw() multiplies by toPixels again, which cancels the inverse and leaves the snapped
        // matrix: an origin at 10.4 pixels lands on 10.
        placement = toPixels.inverted() * snapped * placement;
    }
    draw(frame, placement);
}

void Painter::fill(std::span<const Point> convexOutline, const Paint& paint)
{
    const double alpha = state_.alpha * clampedOpacity(paint.alpha);
    if (alpha == 0 || convexOutline.empty() ||
        !state_.toPixels.enclose(Rect::around(convexOutline)).intersects(state_.style.clip))
        return;

    const VertexColor color = premultiplied(paint.color, alpha);
    const Style style = styleOf(paint);
    if (const auto rectangle = uprightRectangle(convexOutline, state_.toPixels)) {
        // An opaque rectangle is still added below. A veil is not, unless darken() refuses it.
        if (coversWhatIsBeneath(color, style)) {
            hideBeneath(pixelsWithin(*rectangle), style);
        } else if (isVeil(*rectangle, color, style) && list_.darken(color[3] / 255.0)) {
            return;
        }
    }
    const auto corner = [&](std::size_t index) { return vertex(state_.toPixels * convexOutline[index], {}, color); };
    // A fan round the first point, which is why the outline must be convex. Four points give 0 1 2
    // and 0 2 3, a pair that hide() can cut if upright; fewer than three give nothing.
    for (std::size_t i = 2; i < convexOutline.size(); ++i) {
        const Vertex triangle[] = {corner(0), corner(i - 1), corner(i)};
        list_.add(nullptr, style, triangle);
    }
}

// Plain black over the whole picture, blended alone.
bool Painter::isVeil(const Rect& rectangle, const VertexColor& color, const Style& style) const
{
    const Rect whole{0, 0, static_cast<double>(list_.width()), static_cast<double>(list_.height())};
    // A filter could lighten the black, and a smaller clip would leave part of the picture as it
    // was, so either rules a veil out. The rectangle may reach beyond the picture.
    return color[0] == 0 && color[1] == 0 && color[2] == 0 && style.blend == Blend::Normal &&
           style.filter == Filter{} && style.clip == whole && rectangle.intersection(whole) == whole;
}

} // namespace mirrowen
