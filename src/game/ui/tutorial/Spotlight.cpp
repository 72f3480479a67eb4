/*
 * Darkens the stage with four stretched quads around a soft rim of four edges and four corners.
 * While it shines, a frame handler asks for the area and lays all twelve pieces around it again,
 * and the fade-in's alpha also decides how far the opening has closed.
 */
#include "game/ui/tutorial/Spotlight.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/main/Assets.h"

#include <numbers>

namespace mirrowen {

namespace {

constexpr Color kDusk = 0x2a1830; // that of the rim's pictures
constexpr double kDepth = 0.32;
constexpr double kRim = 64;     // the size of those pictures
constexpr double kOverlap = 20; // the rim's clear inner part lies on the area, and rounds its corners
constexpr double kOpening = 60; // how much wider the light begins
constexpr double kFadeInTime = 0.45;
constexpr double kFadeOutTime = 0.25;

// The quads measure 1 by 1, so the scale is the size. An area that reaches past the stage would
// give a negative size, which becomes zero instead of a mirrored quad.
void cover(Node& shade, const Rect& area)
{
    shade.setPosition(area.x, area.y);
    shade.setScaleX(std::max(area.width, 0.0));
    shade.setScaleY(std::max(area.height, 0.0));
}

} // namespace

Spotlight::Spotlight()
{
    setTouchable(false);
    setVisible(false);
    setAlpha(0);
    for (auto& shade : shades_)
        shade = add<Quad>(1, 1, kDusk);
    // One picture of each kind serves all sides by quarter turns. The pivots sit on the inner
    // edge, so each piece turns about its corner of the opening and lies outside it.
    for (std::size_t side = 0; side < edges_.size(); ++side) {
        edges_[side] = add<Image>(Assets::getCommon().frame("spotlightEdge0000"));
        edges_[side]->setPivot(0, kRim);
        corners_[side] = add<Image>(Assets::getCommon().frame("spotlightCorner0000"));
        corners_[side]->setPivot(kRim, kRim);
        for (const auto& piece : {edges_[side], corners_[side]})
            piece->setRotation(static_cast<double>(side) * std::numbers::pi / 2);
    }
}

void Spotlight::shineOn(std::function<Rect()> area)
{
    // At alpha 0 the area is 60 wider on each side, at 0.16 it is 30, and at the full 0.32 it
    // fits.
    const auto follow = [this, area = std::move(area)] { surround(area().grown(kOpening * (1 - alpha() / kDepth))); };
    // Drops the handler of an earlier area, which would otherwise go on moving the same pieces.
    enterFrame.disconnect(*this);
    onFrame(*this, follow);
    follow();
    setVisible(true);
    tween(kFadeInTime).alpha(kDepth);
}

void Spotlight::fadeOut()
{
    enterFrame.disconnect(*this);
    tween(kFadeOutTime).alpha(0).onComplete([this] { setVisible(false); });
}

void Spotlight::surround(const Rect& area)
{
    const Rect in = area.grown(-kOverlap);
    const std::array<Point, 4> corners{
        {{in.x, in.y}, {in.right(), in.y}, {in.right(), in.bottom()}, {in.x, in.bottom()}}};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        corners_[side]->setPosition(corners[side]);
        edges_[side]->setPosition(corners[side]);
        edges_[side]->setScaleX((side % 2 == 0 ? in.width : in.height) / kRim);
    }

    // Top and bottom span the stage and the sides fill only the height between, so no two quads
    // overlap and darken twice.
    const Rect out = in.grown(kRim);
    cover(*shades_[0], {0, 0, kStageWidth, out.y});
    cover(*shades_[1], {out.right(), out.y, kStageWidth - out.right(), out.height});
    cover(*shades_[2], {0, out.bottom(), kStageWidth, kStageHeight - out.bottom()});
    cover(*shades_[3], {0, out.y, out.x, out.height});
}

} // namespace mirrowen
