/*
 * Gives popups and other nodes their shared behaviour: growing in, a veil behind, named buttons
 * placed by their centre, and a grey state. The grey state is kept nowhere but in the node's
 * saturation, which setGreyed() writes and isGreyed() reads back.
 */
#include "game/objects/Controls.h"

#include "game/manager/SoundMgr.h"

namespace mirrowen {

namespace {

constexpr double kGrowTime = 0.3;
constexpr double kVeilStages = 3; // across and down: enough at half size, and for a popup that stands off centre
constexpr double kGrey = -1;

} // namespace

Tween& growIn(Node& node, double fromScale)
{
    node.setScale(fromScale);
    return node.tween(kGrowTime).scale(1).ease(Ease::BackOut);
}

void popIn(Node& popup)
{
    growIn(popup);
    playSound(Sounds::SOUND_POP_OPEN);
}

Quad& addVeil(Node& popup, double opacity, Color color)
{
    // Three stages each way leave one to spare on every side, and at half size the veil still
    // spans one and a half.
    return popup.place<Quad>({kStageCentre.x, kStageCentre.y, Anchor::Centre}, kVeilStages * kStageWidth,
                             kVeilStages * kStageHeight, color, opacity);
}

Button& addButton(Node& parent, std::string name, const Frame& frame, Point centre)
{
    auto& button = parent.place<Button>({centre.x, centre.y, Anchor::Centre}, frame);
    button.setName(std::move(name));
    return button;
}

Button& addClickButton(Node& parent, std::string name, const Frame& frame, Point centre)
{
    Button& button = addButton(parent, std::move(name), frame, centre);
    button.onTriggered(button, [] { playSound(Sounds::SOUND_CLICK); });
    return button;
}

void setGreyed(Node& node, bool greyed)
{
    node.setSaturation(greyed ? kGrey : 0);
}

bool isGreyed(const Node& node)
{
    // The exact comparison works because setGreyed() stores this same constant; a partly faded
    // node, at -0.5 say, does not count.
    return node.saturation() == kGrey;
}

} // namespace mirrowen
