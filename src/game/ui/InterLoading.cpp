/*
 * Covers the stage with a fading picture while the screen behind it changes. init() shows it with
 * a new tip and hide() fades it out; either may be called while the other's fade is still running.
 */
#include "game/ui/InterLoading.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/objects/TextStyles.h"
#include "game/ui/LoadingTips.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kFadeTime = 0.15;

constexpr Placement kBalloonPlace{kStageCentre.x, 366, Anchor::Bottom};
constexpr Placement kTipBackingPlace{15, 614};
constexpr Rect kTipBox{90, 620, 330, 60};

} // namespace

void InterLoading::buildContents()
{
    const Atlas& atlas = Assets::getCommon();
    add<Image>(atlas.frame("interBg0000")).setSize(kStageWidth, kStageHeight);
    place<Image>({0, kStageHeight, Anchor::BottomLeft}, atlas.frame("interHills0000"));
    place<Image>(kBalloonPlace, atlas.frame("interBalloon0000"));
    place<Image>({kStageCentre.x, kStageCentre.y, Anchor::Centre}, langFrame(atlas, "interTxt"));
    place<Image>(kTipBackingPlace, atlas.frame("tipBg0000")).setTouchable(false);

    const TextStyle style = boldText(MainConfig::LANG == Lang::Ja ? 18 : 20, kWhite);
    tip_ = place<TextField>({kTipBox.x, kTipBox.y}, kTipBox.width, kTipBox.height, "", style);
    tip_->setName("loadingTip");
}

void InterLoading::init()
{
    ensureBuilt();
    // A hide still pending from an earlier change would otherwise make the overlay vanish up to
    // 0.15 seconds into this one.
    pendingHide_.cancel();
    setVisible(true);
    setAlpha(0);
    tween(kFadeTime).alpha(1);

    const auto tips = loadingTips();
    // The index runs from 0 to size - 1, so the list of tips must not be empty.
    tip_->setText(tips[rng().below(static_cast<int>(tips.size()))].str());
}

void InterLoading::hide()
{
    tween(kFadeTime).alpha(0);
    pendingHide_.cancel();
    pendingHide_ = after(kFadeTime, [this] { setVisible(false); });
}

} // namespace mirrowen
