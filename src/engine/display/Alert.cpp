/*
 * Shows a box with a title, a message and one or two buttons on the engine's plain layer, over a
 * darkened stage. show() gives the new node to that layer, where it stays until a button or the
 * Back key removes it. Meanwhile it listens to inputArrived and consumes Back, so that the engine
 * does not act on the key as well. A button runs its answer only if the owner that asked is still
 * valid.
 */
#include "engine/display/Alert.h"

#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/PlainArt.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace mirrowen {

namespace {

constexpr double kBackdropOpacity = 0.6;
constexpr double kOpeningScale = 0.85;
constexpr double kOpeningSeconds = 0.2;

// From the middle of the box.
constexpr Size kPanel{420, 260};
constexpr Size kRibbon{290, 54};
constexpr Size kTitle{216, 36};
constexpr Size kMessage{350, 116};
constexpr Size kButton{156, 60};
// The y axis points down, so this is above the middle. The panel's top edge is at -130, and the
// title straddles it.
constexpr double kTitleY = -126;
constexpr double kMessageY = -28;
// The first of two buttons takes the mirrored x, -88, which leaves a gap of 176 - 156 = 20 between
// them. A lone button sits at 0.
constexpr Point kSecondButton{88, 72};

constexpr TextStyle kLettering{.size = 23, .color = kWhite, .bold = true, .outline = {{plainArt::kInk, 2.5}}};
constexpr TextStyle kMessageStyle{.size = 21, .color = plainArt::kInk, .bold = true};

} // namespace

void Alert::show(const Owner& owner, std::string_view title, std::string_view message, Answer first,
                 std::optional<Answer> second)
{
    engine().plain().add<Alert>(owner, title, message, std::move(first), std::move(second));
}

Alert::Alert(const Owner& owner, std::string_view title, std::string_view message, Answer first,
             std::optional<Answer> second)
    : asker_(owner)
{
    setName("alert");
    add<Quad>(kStageWidth, kStageHeight, kBlack, kBackdropOpacity);

    Node& box = place({kStageCentre.x, kStageCentre.y});
    box.place<Image>({0, 0, Anchor::Centre}, plainArt::panel(kPanel));
    box.place<Image>({0, kTitleY + 2, Anchor::Centre}, plainArt::ribbon(kRibbon));
    box.place<TextField>({0, kTitleY, Anchor::Centre}, kTitle.width, kTitle.height, title, kLettering);
    box.place<TextField>({0, kMessageY, Anchor::Centre}, kMessage.width, kMessage.height, message, kMessageStyle);
    addButton(box, {second ? -kSecondButton.x : 0, kSecondButton.y}, std::move(first));
    if (second)
        addButton(box, kSecondButton, std::move(*second));
    box.setScale(kOpeningScale);
    // BackOut runs a little past full size before it settles.
    box.tween(kOpeningSeconds).scale(1).ease(Ease::BackOut);

    engine().inputArrived.connect(*this, [this](const InputEvent& event) {
        // Back closes the box without an answer: neither callback runs.
        if (const auto* key = std::get_if<input::Key>(&event); key && key->code == input::Key::Back) {
            engine().consumeInput();
            removeFromParent();
        }
    });
}

void Alert::addButton(Node& box, Point centre, Answer answer)
{
    constexpr double kLabelInset = 14;
    // The colour tells the answers apart: green has something to run, orange merely closes the
    // box.
    const Frame face = plainArt::button(kButton, answer.chosen ? plainArt::kGreen : plainArt::kOrange);
    auto& button = box.place<Button>({centre.x, centre.y, Anchor::Centre}, face);
    button.setName(answer.label);
    button.place<TextField>({kLabelInset, 0}, kButton.width - 2 * kLabelInset, kButton.height - plainArt::kButtonSide,
                            answer.label, kLettering);

    // The owner is checked at the press, not when the alert was shown, as it may have gone in
    // between. An answer without a callback only closes the box.
    button.onTriggered(*this, [this, chosen = std::move(answer.chosen)] {
        removeFromParent();
        if (const auto pinned = asker_.pin(); chosen && asker_.valid())
            chosen();
    });
}

} // namespace mirrowen
