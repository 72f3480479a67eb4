/*
 * Stacks six pictures into a bar and moves its two fills by scaling their width. The bright fill
 * lies over the pale one, so a gain shows as the pale strip that the bright fill has yet to cover.
 * A level-up has two halves: setBar() runs the bright fill to the end, and a timer then calls
 * endLevelUp() for the flash. levellingUp_ tells that second half whether a newer move has taken
 * over.
 */
#include "game/objects/BarObj.h"

#include "engine/display/Image.h"
#include "game/main/Assets.h"

namespace mirrowen {

namespace {

// These are frame numbers in the atlas. What lies over what follows from the order of the
// addLayer() calls instead.
enum LayerFrame { kCover, kUpperFill, kLowerFill, kGlow, kBlue, kBackground };

constexpr double kGlowFadeTime = 0.3;

} // namespace

struct BarObj::Kind {
    const Atlas& (*atlas)();
    std::string_view stem;
    double slideTime;
    double fillUpTime;
    double levelUpTime;
};

const BarObj::Kind& BarObj::kindOf(BarSize size)
{
    static constexpr Kind kSmall{Assets::getAnimalAddonC, "charBar", 0.3, 0.2, 0.25};
    static constexpr Kind kMedium{Assets::getPopup1, "BarObjM", 0.8, 0.8, 0.85};
    return size == SIZE_S ? kSmall : kMedium;
}

BarObj::BarObj(BarSize size) : kind_(kindOf(size))
{
    setTouchable(false);
    addLayer(kBackground, "background");
    lowerFill_ = addLayer(kLowerFill, "lowerFill");
    upperFill_ = addLayer(kUpperFill, "upperFill");
    blue_ = addLayer(kBlue, "blue");
    glow_ = addLayer(kGlow, "glow");
    addLayer(kCover, "cover");
    blue_->setAlpha(0);
    glow_->setAlpha(0);
}

Node& BarObj::addLayer(int frame, std::string name)
{
    const Frame& picture = kind_.atlas().frame(kind_.stem, frame);
    Node& layer = place<Image>({-picture.size.width / 2, 0}, picture);
    layer.setName(std::move(name));
    return layer;
}

void BarObj::setBar(double fraction, Move move, bool blue)
{
    levellingUp_ = move == Move::LevelUp;
    blue_->setAlpha(move == Move::Instant && blue ? 1 : 0);
    switch (move) {
    case Move::LevelUp:
        lowerFill_->setScaleX(1);
        upperFill_->tween(kind_.fillUpTime).scaleX(1);
        // The timer runs slightly longer than the fill, 0.25 against 0.2 seconds on the small bar,
        // so the flash meets a full bar.
        after(kind_.levelUpTime, [this, blue] { endLevelUp(blue); });
        break;
    case Move::Animated:
        lowerFill_->setScaleX(fraction);
        upperFill_->tween(kind_.slideTime).scaleX(fraction);
        break;
    case Move::Instant:
        setFills(fraction);
        glow_->cancelTweens();
        glow_->setAlpha(0);
        break;
    }
}

void BarObj::setFills(double fraction)
{
    // A slide still running would go on to overwrite the width set here.
    upperFill_->cancelTweens();
    upperFill_->setScaleX(fraction);
    lowerFill_->setScaleX(fraction);
}

void BarObj::endLevelUp(bool blue)
{
    glow_->setAlpha(1);
    glow_->tween(kGlowFadeTime).alpha(0);
    blue_->setAlpha(blue ? 1 : 0);
    // If another move came in the meantime, its fills must stay; only the flash and the blue still
    // follow.
    if (levellingUp_)
        setFills(0);
}

} // namespace mirrowen
