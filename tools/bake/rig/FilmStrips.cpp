/*
 * Lays out each animation as one wide frame, with the figure posed at evenly spaced times from
 * left to right, or once if the animation has no duration. stripOf does this for a single
 * animation, and the two filmStrips gather its frames for one rig or for a whole pack.
 */
#include "bake/rig/FilmStrips.h"

#include <fmt/core.h>

namespace mirrowen::bake {

namespace {

constexpr int kMoments = 10;
constexpr double kStripPixels = 1550;

Frame stripOf(const RigPack& pack, Shot shot, const AnimationData& animation, FrameBox view)
{
    const int moments = animation.duration > 0 ? kMoments : 1;
    // Over 2 seconds, a loop is shown at 0, 0.2 and so on to 1.8, while an animation that ends has
    // its last moment at exactly 2.
    const int steps = animation.loops ? kMoments : kMoments - 1; // a loop's end is its start again
    shot.animation = animation.name;

    Scene scene(pack);
    for (int moment = 0; moment < moments; ++moment) {
        shot.time = animation.duration * moment / steps;
        // The nested svg clips each moment to its own cell. The path draws the cell's right edge
        // and a ground line at the pivot's height.
        scene.add(fmt::format(
            R"(<svg x="{0}" width="{1}" height="{2}"><path d="M{1} 0V{2}M0 {3}H{1}" stroke="#0002" fill="none"/>)",
            moment * view.width, view.width, view.height, view.pivotY));
        scene.add(shot, {.tx = view.pivotX, .ty = view.pivotY});
        scene.add("</svg>");
    }

    const double width = moments * view.width;
    // Long strips are scaled down to fit: ten moments of 200 units are 2000 wide and get a density
    // of 0.775.
    const double density = std::min(moments > 1 ? view.density : 1, kStripPixels / width);
    const std::string length = fmt::format(" ({:g} s{})", animation.duration, animation.loops ? ", loops" : "");
    return {.name = animation.name + (moments > 1 ? length : ""),
            .group = shot.rig->skeleton.name,
            .location = shot.rig->skeleton.name,
            .box = {.width = width, .height = view.height, .density = density},
            .markup = scene.markup()};
}

} // namespace

std::vector<Frame> filmStrips(const RigPack& pack, const Shot& figure, const FrameBox& view)
{
    std::vector<Frame> strips;
    for (const auto& animation : figure.rig->skeleton.animations)
        strips.push_back(stripOf(pack, figure, animation, view));
    return strips;
}

std::vector<Frame> filmStrips(const RigPack& pack)
{
    std::vector<Frame> strips;
    for (const Rig& rig : pack.rigs())
        std::ranges::move(filmStrips(pack, {&rig}, rig.canvas), std::back_inserter(strips));
    return strips;
}

} // namespace mirrowen::bake
