#include "game/objects/Panel.h"

#include "game/main/Assets.h"

#include <array>

namespace mirrowen {

namespace {

struct Background {
    std::string_view frame;
    Size corner;
};

// In the order of Panel::Look.
constexpr auto kBackgrounds = std::to_array<Background>({
    {"popBgB0000", {36, 40}},
    {"wBoxB0000", {20, 22}},
    {"wBoxS0000", {16, 18}},
    {"titleBg0000", {54, 0}},
    {"counterBg0000", {16, 0}},
});

const Background& backgroundOf(Panel::Look look)
{
    return kBackgrounds[static_cast<std::size_t>(look)];
}

// Where a length is cut into its two ends and its middle. Ends that would not fit shrink.
std::array<double, 4> cuts(double length, double end)
{
    end = std::min(end, length / 2);
    return {0, end, length - end, length};
}

Rect cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, int column, int row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

Matrix mapping(const Rect& from, const Rect& to)
{
    return Matrix::place({to.x, to.y}, to.width / from.width, to.height / from.height, 0, {from.x, from.y});
}

} // namespace

Panel::Panel(Look look, double width, double height)
    : Panel(Assets::getPopupBg1().frame(backgroundOf(look).frame), backgroundOf(look).corner, width, height)
{
}

Panel::Panel(const Frame& frame, Size corner, double width, double height) : frame_(frame), corner_(corner)
{
    resize(width, height);
}

void Panel::resize(double width, double height)
{
    size_ = {width, height};
    const auto fromXs = cuts(frame_.size.width, corner_.width);
    const auto fromYs = cuts(frame_.size.height, corner_.height);
    const auto toXs = cuts(width, corner_.width);
    const auto toYs = cuts(height, corner_.height);
    slices_.clear();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            addSlice(cell(fromXs, fromYs, column, row), cell(toXs, toYs, column, row));
}

void Panel::addSlice(const Rect& from, const Rect& to)
{
    const Rect drawn = from.intersection(frame_.trimmed);
    if (drawn.empty() || to.empty())
        return;
    const Rect region = mapping(frame_.trimmed, frame_.region).enclose(drawn);
    const Rect opaque = drawn.intersection(frame_.opaque);
    slices_.push_back(
        {{.texture = frame_.texture, .region = region, .trimmed = drawn, .opaque = opaque.empty() ? Rect{} : opaque},
         mapping(from, to)});
}

void Panel::drawContent(Painter& painter) const
{
    for (const Slice& slice : slices_)
        painter.draw(slice.part, slice.placement, {});
}

} // namespace mirrowen
