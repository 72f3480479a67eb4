/*
 * Shows one toast at a time: show() removes the one found by name, then adds a new one, which
 * builds, fades and removes itself.
 */
#include "engine/display/Toast.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/PlainArt.h"
#include "engine/text/TextField.h"

namespace mirrowen {

namespace {

constexpr std::string_view kName = "toast";
constexpr double kShortSeconds = 2;
constexpr double kLongSeconds = 3.5;
constexpr double kFadeSeconds = 0.25;

constexpr double kTextWidth = 380;
constexpr Point kPadding{24, 15};
constexpr Point kFoot{kStageCentre.x, 690};
constexpr TextStyle kStyle{.size = 18, .color = plainArt::kCream, .bold = true, .fit = TextStyle::Fit::AutoHeight};

} // namespace

void Toast::show(std::string_view text, Length length)
{
    if (Node* showing = engine().plain().childByName(kName))
        showing->removeFromParent();
    engine().plain().add<Toast>(text, length);
}

Toast::Toast(std::string_view text, Length length)
{
    setName(std::string(kName));
    setTouchable(false);

    // The label comes before its pill because the pill is sized from the measured lines: text of
    // 200 by 22 gives 248 by 52.
    auto& label = place<TextField>({kFoot.x, kFoot.y - kPadding.y, Anchor::Bottom}, kTextWidth, 0, text, kStyle);
    const Rect lines = label.textBounds();
    const Size size{lines.width + 2 * kPadding.x, lines.height + 2 * kPadding.y};
    place<Image>({kFoot.x, kFoot.y, Anchor::Bottom}, plainArt::pill(size));
    addChild(label);

    setAlpha(0);
    tween(kFadeSeconds).alpha(1);
    // The wait runs alongside the fade-in, so a short toast is fully opaque for about 1.75
    // seconds.
    after(length == Length::Long ? kLongSeconds : kShortSeconds,
          [this] { tween(kFadeSeconds).alpha(0).onComplete([this] { removeFromParent(); }); });
}

} // namespace mirrowen
