/*
 * Draws a labelled bar from a track, a coloured fill and a picture laid over both. A new value
 * changes only the fill's horizontal scale, at once or eased.
 */
#include "game/contest/obj/ContestBarObj.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr double kFillInset = 4; // from its picture's left end to the point that it shrinks towards
constexpr double kEaseTime = 0.3;
constexpr Rect kLabel{-70, -20, 140, 24};
constexpr double kLabelSize = 18;

} // namespace

ContestBarObj::ContestBarObj(std::string_view text, Team team)
{
    setTouchable(false);
    const Atlas& atlas = Assets::getAnimalAddonC();
    const Image& track = place<Image>({0, 0, Anchor::Top}, atlas.frame("contestBar0003"));
    fill_ = place<Image>({track.bounds().x + kFillInset, 0}, atlas.frame("contestBar", team == Team::Mine ? 1 : 2));
    // The pivot cancels the inset in the position, so a full bar starts exactly at the track's
    // left end.
    fill_->setPivot(kFillInset, 0);
    fill_->setName("staminaFill");
    place<Image>({0, 0, Anchor::Top}, atlas.frame("contestBar0000"));
    label_ =
        place<TextField>({kLabel.x, kLabel.y}, kLabel.width, kLabel.height, text, onOneLine(outlinedText(kLabelSize)));
}

void ContestBarObj::setNick(std::string_view text)
{
    label_->setText(text);
}

void ContestBarObj::setBar(double fraction, Move move)
{
    if (move == Move::Eased) {
        fill_->tween(kEaseTime).scaleX(fraction);
        return;
    }
    // An ease still running would overwrite the new value in the following frames, so it is
    // stopped first.
    fill_->cancelTweens();
    fill_->setScaleX(fraction);
}

} // namespace mirrowen
