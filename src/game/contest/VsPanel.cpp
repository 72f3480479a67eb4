/*
 * Lays the three owners' photos, frames and names over a dark backdrop, with a prompt that swells
 * and shrinks every frame. The first touch starts a fade, and the end of the fade stops the pulse,
 * hides the panel and emits dismissed. The panel does not remove itself.
 */
#include "game/contest/VsPanel.h"

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/objects/TextStyles.h"
#include "game/util/LoadImage.h"

namespace mirrowen {

namespace {

constexpr double kBackdropOpacity = 0.8;
constexpr BySide<Point> kPhotoCentres{{{240, 205}, {120, 552}, {360, 552}}};
constexpr Size kNick{144, 30};
constexpr double kNickRise = 86;
constexpr double kNickSize = 21;
constexpr Placement kMarkPlace{240, 372, Anchor::Centre};
constexpr Placement kPromptPlace{240, 712, Anchor::Centre};

constexpr double kPulseStep = 0.2;
constexpr double kPulseSwell = 0.05;
constexpr double kFadeTime = 0.2;

} // namespace

VsPanel::VsPanel(const BySide<ContestOwner>& owners)
{
    setName("vsPanel");
    add<Quad>(kStageWidth, kStageHeight, kBlack, kBackdropOpacity);
    Node& pieces = add();
    // Leaves touches to the backdrop, which covers the whole stage, so it does not matter where
    // the player touches.
    pieces.setTouchable(false);

    const Atlas& atlas = Assets::getPopupContest();
    pieces.place<Image>(kMarkPlace, atlas.frame("vsMark0000"));
    for (int side = 0; side < kSides; ++side) {
        const auto [x, y] = kPhotoCentres[side];
        pieces.place<LoadImage>({x, y, Anchor::Centre}, atlas.frame("tempThumbImg0000")).showPhoto(owners[side].thumb);
        pieces.place<Image>({x, y, Anchor::Centre}, atlas.frame("vsFrame", side));
        pieces.place<TextField>({x, y - kNickRise, Anchor::Centre}, kNick.width, kNick.height, owners[side].nick,
                                onOneLine(outlinedText(kNickSize)));
    }
    prompt_ = pieces.place<Image>(kPromptPlace, langFrame(atlas, "touchImg"));

    onFrame(*this, [this] { pulse(); });
    onTouch(*this, [this](const TouchEvent& event) {
        if (event.began())
            fadeAway();
    });
}

void VsPanel::pulse()
{
    pulseAngle_ += kPulseStep;
    // The scale swings between 0.95 and 1.05. At 0.2 radians a frame, one full swing takes about
    // 31 frames.
    prompt_->setScale(1 + kPulseSwell * std::sin(pulseAngle_));
}

void VsPanel::fadeAway()
{
    // Done before the fade, so that a second touch cannot start another one and dismissed goes out
    // once.
    touched.disconnect(*this);
    tween(kFadeTime).alpha(0).onComplete([this] {
        // The prompt keeps pulsing through the fade and stops only here.
        enterFrame.disconnect(*this);
        setVisible(false);
        dismissed.emit();
    });
}

} // namespace mirrowen
