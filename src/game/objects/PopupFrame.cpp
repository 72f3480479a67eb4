#include "game/objects/PopupFrame.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/objects/Panel.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr Size kRibbon{290, 62};
constexpr double kRibbonRise = 22; // above the panel's edge
constexpr Size kTitle{206, 44};
constexpr double kTitleDrop = 4;
constexpr double kTitleSize = 27;
constexpr Point kCloseOffset{-20, 16}; // from the top right corner

} // namespace

PopupFrame::PopupFrame(const Rect& area) : titlePlace_{area.centre().x, area.y + kTitleDrop, Anchor::Centre}
{
    place<Panel>({area.x, area.y}, Panel::Look::Popup, area.width, area.height);
    place<Panel>({area.centre().x, area.y - kRibbonRise, Anchor::Top}, Panel::Look::Ribbon, kRibbon.width,
                 kRibbon.height);
    close_ = place<Button>({area.right() + kCloseOffset.x, area.y + kCloseOffset.y, Anchor::Centre},
                           Assets::getPopup1().frame("xBtn0000"));
    close_->setName("closeButton");
}

PopupFrame::PopupFrame(const Rect& area, std::string_view title) : PopupFrame(area)
{
    place<TextField>(titlePlace_, kTitle.width, kTitle.height, title, outlinedText(kTitleSize));
}

PopupFrame::PopupFrame(const Rect& area, const Frame& title) : PopupFrame(area)
{
    place<Image>(titlePlace_, title);
}

} // namespace mirrowen
