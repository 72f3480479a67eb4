#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace mirrowen {

namespace {

using Vertex = DrawList::Vertex;

// Two triangles that tile an upright rectangle, with one colour, and a texture that runs along its sides: the
// rectangle, and its corners in the order top left, top right, bottom left, bottom right (as seen on the target).
struct Upright {
    Rect area;
    std::array<Vertex, 4> corners;
};

std::optional<Upright> uprightPair(const Vertex* six)
{
    const auto [left, right] = std::minmax({six[0].x, six[1].x, six[2].x, six[3].x, six[4].x, six[5].x});
    const auto [top, bottom] = std::minmax({six[0].y, six[1].y, six[2].y, six[3].y, six[4].y, six[5].y});
    if (left == right || top == bottom)
        return {};
    Upright pair{{left, top, right - left, bottom - top}, {}};
    std::array<unsigned, 2> missing{0b1111, 0b1111}; // corners that each triangle lacks
    for (int i = 0; i < 6; ++i) {
        const Vertex& vertex = six[i];
        if ((vertex.x != left && vertex.x != right) || (vertex.y != top && vertex.y != bottom) ||
            vertex.color != six[0].color)
            return {};
        const unsigned corner = (vertex.x == right ? 1U : 0U) | (vertex.y == bottom ? 2U : 0U);
        Vertex& seen = pair.corners[corner];
        if ((missing[0] & missing[1] & (1U << corner)) == 0 && (seen.u != vertex.u || seen.v != vertex.v))
            return {};
        missing[i / 3] &= ~(1U << corner);
        seen = vertex;
    }
    // Each lacks one corner, and the two lack opposite ones.
    const auto single = [](unsigned bits) { return bits != 0 && (bits & (bits - 1)) == 0; };
    const unsigned both = missing[0] | missing[1];
    if (!single(missing[0]) || !single(missing[1]) || (both != 0b1001 && both != 0b0110))
        return {};
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = pair.corners;
    if (topLeft.u != bottomLeft.u || topRight.u != bottomRight.u || topLeft.v != topRight.v ||
        bottomLeft.v != bottomRight.v)
        return {};
    return pair;
}

// Part of an upright pair, as two triangles of its own. Its corners are either the pair's or on the cutting lines, so
// that it meets its neighbours exactly.
void addPart(const Upright& pair, float left, float top, float right, float bottom, std::vector<Vertex>& out)
{
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = pair.corners;
    const auto mix = [](float from, float to, double t) {
        return t == 0 ? from : t == 1 ? to : static_cast<float>(from + (to - from) * t);
    };
    const auto at = [&](float x, float y) {
        const double across = (x - pair.area.x) / pair.area.width;
        const double down = (y - pair.area.y) / pair.area.height;
        return Vertex{x, y, mix(topLeft.u, topRight.u, across), mix(topLeft.v, bottomLeft.v, down), topLeft.color};
    };
    const Vertex corners[] = {at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
    out.insert(out.end(), {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
}

// What lies outside the area: left of it and right of it, and above and below it between those.
void cutPair(const Upright& pair, const Rect& area, std::vector<Vertex>& out)
{
    const auto x0 = static_cast<float>(pair.area.x);
    const auto y0 = static_cast<float>(pair.area.y);
    const auto x1 = static_cast<float>(pair.area.right());
    const auto y1 = static_cast<float>(pair.area.bottom());
    const float left = std::clamp(static_cast<float>(area.x), x0, x1);
    const float right = std::clamp(static_cast<float>(area.right()), x0, x1);
    const float top = std::clamp(static_cast<float>(area.y), y0, y1);
    const float bottom = std::clamp(static_cast<float>(area.bottom()), y0, y1);
    if (left > x0)
        addPart(pair, x0, y0, left, y1, out);
    if (right < x1)
        addPart(pair, right, y0, x1, y1, out);
    if (top > y0)
        addPart(pair, left, y0, right, top, out);
    if (bottom < y1)
        addPart(pair, left, bottom, right, y1, out);
}

enum class Overlap { None, Some, Inside };

Overlap overlapOf(const Vertex* first, int count, const Rect& area)
{
    float left = first->x, right = first->x, top = first->y, bottom = first->y;
    for (const Vertex* vertex = first; vertex != first + count; ++vertex) {
        left = std::min(left, vertex->x);
        right = std::max(right, vertex->x);
        top = std::min(top, vertex->y);
        bottom = std::max(bottom, vertex->y);
    }
    if (right <= area.x || left >= area.right() || bottom <= area.y || top >= area.bottom())
        return Overlap::None;
    if (left >= area.x && right <= area.right() && top >= area.y && bottom <= area.bottom())
        return Overlap::Inside;
    return Overlap::Some;
}

// A pair of triangles that tiles an upright rectangle, as draw() and fill() make them, keeps the part outside the
// area. Any other triangle is kept whole unless it lies inside: cutting it would put corners on its edges that its
// neighbours lack, and leave cracks.
int cutOut(const Vertex* first, int left, const Rect& area, std::vector<Vertex>& out)
{
    if (left >= 6) {
        const Overlap overlap = overlapOf(first, 6, area);
        if (overlap == Overlap::None) {
            out.insert(out.end(), first, first + 6);
            return 6;
        }
        if (const auto pair = uprightPair(first)) {
            if (overlap == Overlap::Some)
                cutPair(*pair, area, out);
            return 6;
        }
    }
    if (overlapOf(first, 3, area) != Overlap::Inside)
        out.insert(out.end(), first, first + 3);
    return 3;
}

std::uint8_t scaled(std::uint8_t channel, double factor)
{
    return static_cast<std::uint8_t>(std::lround(channel * factor));
}

} // namespace

void DrawList::reset(int width, int height, Ground ground)
{
    width_ = width;
    height_ = height;
    ground_ = ground;
    vertices_.clear();
    batches_.clear();
}

void DrawList::add(const std::shared_ptr<Texture>& texture, const Style& style, std::span<const Vertex> triangles,
                   bool shrunk)
{
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().style != style)
        batches_.push_back({texture, style, static_cast<int>(vertices_.size())});
    Batch& batch = batches_.back();
    batch.count += static_cast<int>(triangles.size());
    batch.shrunk |= shrunk;
    for (const Vertex& vertex : triangles) {
        batch.left = std::min(batch.left, vertex.x);
        batch.top = std::min(batch.top, vertex.y);
        batch.right = std::max(batch.right, vertex.x);
        batch.bottom = std::max(batch.bottom, vertex.y);
    }
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void DrawList::hide(const Rect& area)
{
    if (!savesOverdraw_ || area.empty())
        return;
    const auto reaches = [&area](const Batch& batch) {
        return batch.right > area.x && batch.left < area.right() && batch.bottom > area.y && batch.top < area.bottom();
    };
    // Mostly, as for a background, nothing lies beneath yet, and batches before the first that does stay as they are.
    const auto hit = std::ranges::find_if(batches_, reaches);
    if (hit == batches_.end())
        return;
    const auto from = static_cast<std::size_t>(hit->first);
    spare_.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(from), vertices_.end());
    vertices_.resize(from);
    for (auto batch = hit; batch != batches_.end(); ++batch) {
        const auto first = static_cast<int>(vertices_.size());
        const int start = batch->first - static_cast<int>(from);
        const int end = start + batch->count;
        if (reaches(*batch)) {
            for (int i = start; i + 3 <= end;)
                i += cutOut(&spare_[i], end - i, area, vertices_);
        } else {
            vertices_.insert(vertices_.end(), spare_.begin() + start, spare_.begin() + end);
        }
        batch->first = first;
        batch->count = static_cast<int>(vertices_.size()) - first;
    }
    mergeBatches();
}

void DrawList::mergeBatches()
{
    std::size_t kept = 0;
    for (Batch& batch : batches_) {
        if (batch.count == 0)
            continue;
        Batch* last = kept > 0 ? &batches_[kept - 1] : nullptr;
        if (last && last->texture == batch.texture && last->style == batch.style) {
            last->count += batch.count;
            last->shrunk |= batch.shrunk;
            last->left = std::min(last->left, batch.left);
            last->top = std::min(last->top, batch.top);
            last->right = std::max(last->right, batch.right);
            last->bottom = std::max(last->bottom, batch.bottom);
        } else {
            if (&batches_[kept] != &batch)
                batches_[kept] = std::move(batch);
            ++kept;
        }
    }
    batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(kept), batches_.end());
}

bool DrawList::darken(double opacity)
{
    // Added light that overflowed white would come out brighter from under a multiplier than from under a veil.
    const auto added = [](const Batch& batch) { return batch.style.blend == Blend::Add; };
    if (!savesOverdraw_ || ground_ != Ground::Opaque || std::ranges::any_of(batches_, added))
        return false;
    const double left = 1 - opacity;
    for (Batch& batch : batches_) {
        // A filter clamps what it makes, so its result must be darkened after it.
        if (batch.style.filter != Filter{}) {
            batch.style.filter.shade *= left;
            continue;
        }
        for (int i = batch.first; i < batch.first + batch.count; ++i) {
            auto& color = vertices_[i].color;
            color = {scaled(color[0], left), scaled(color[1], left), scaled(color[2], left), color[3]};
        }
    }
    return true;
}

} // namespace mirrowen
