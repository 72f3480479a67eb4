/*
 * Draws one help topic as a bar with a page that is created on opening and removed on closing. The
 * page reference is itself the open state: isOpen tests it and contentBounds measures it. A tap
 * goes through onoffHandler, which changes the state and then emits toggled, while init changes it
 * without a signal, so its caller has to stack the rows itself.
 */
#include "game/ui/PopHelpObj.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/main/Assets.h"
#include "game/main/Tr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Panel.h"
#include "game/objects/TextStyles.h"
#include "game/util/Tap.h"

namespace mirrowen {

namespace {

constexpr Size kBar{396, 50};
constexpr double kGap = 4;
constexpr Placement kIcon{28, 23, Anchor::Centre};
constexpr Rect kTitle{54, 7, 296, 32};
constexpr Placement kArrow{370, 23, Anchor::Centre};
constexpr double kPressedScale = 0.98;

constexpr double kCardTop = 20; // behind the bar
constexpr double kBodyWidth = 373;
constexpr double kPadding = 10;

} // namespace

PopHelpObj::PopHelpObj(HelpTopic topic, int index) : topic_(std::move(topic))
{
    const Atlas& atlas = Assets::getPopup1();
    bar_ = place<Image>({kBar.width / 2, kBar.height / 2, Anchor::Centre}, atlas.frame("helpBar0000"));
    bar_->place<Image>(kIcon, atlas.frame("helpIcon", index));
    arrow_ = bar_->place<Image>(kArrow, atlas.frame("helpArrow0000"));
    bar_->place<TextField>({kTitle.x, kTitle.y}, kTitle.width, kTitle.height, topic_.title,
                           onOneLine(boldText(byLang(20, 20, 18), kInk, Anchor::Left)));

    bar_->onTouch(*this, [this](const TouchEvent& event) { touchHandler(event); });
    // The drag of the surrounding list is vertical, so the tap is told to watch travel in that
    // direction.
    onTap(
        *bar_, *this, [this] { onoffHandler(); }, TapWatch::Travel::Vertical);
}

void PopHelpObj::init(std::string_view key)
{
    bar_->setScale(1);
    // An empty key closes the row, whatever key its topic has.
    setOpen(!key.empty() && key == topic_.key);
}

// The row's own height, whatever a pressed bar measures, and with the gap to the next.
std::optional<Rect> PopHelpObj::contentBounds() const
{
    // A closed row is 50 + 4 = 54 high. An open one ends 4 below its page.
    return Rect{0, 0, kBar.width, (page_ ? page_->bounds().bottom() : kBar.height) + kGap};
}

void PopHelpObj::touchHandler(const TouchEvent& event)
{
    if (event.began())
        bar_->setScale(kPressedScale);
    else if (event.ended())
        bar_->setScale(1);
}

void PopHelpObj::onoffHandler()
{
    setOpen(!isOpen());
    playSound(Sounds::SOUND_WEAK_CLICK);
    // The signal comes last because its listener stacks the rows by their new heights.
    toggled.emit();
}

void PopHelpObj::setOpen(bool open)
{
    // Without this test, opening an open row would add a second page, and closing a closed one
    // would use an empty reference.
    if (open == isOpen())
        return;
    arrow_->setFrame(Assets::getPopup1().frame("helpArrow", open ? 1 : 0));
    if (open)
        addPage();
    else
        page_->removeFromParent();
}

void PopHelpObj::addPage()
{
    page_ = add();
    // The height is provisional. The card has to be added first to lie behind the text, but its
    // size is known only once the text and the picture are placed.
    auto& card = page_->place<Panel>({0, kCardTop}, Panel::Look::Card, kBar.width, kBar.height);

    TextStyle style = bodyText(byLang(18, 18, 17), kInk, Anchor::TopLeft);
    style.fit = TextStyle::Fit::AutoHeight;
    auto& body = page_->place<TextField>({(kBar.width - kBodyWidth) / 2, kBar.height + kPadding}, kBodyWidth,
                                         kBar.height, topic_.body, style);
    body.setName("helpBody");
    double bottom = body.bounds().bottom() + kPadding;
    if (topic_.picture) {
        const Frame& picture = Assets::getPopup1().frame("helpImgObj", *topic_.picture);
        bottom = page_->place<Image>({kBar.width / 2, bottom, Anchor::Top}, picture).bounds().bottom() + kPadding;
    }
    // Text that ends at 200 makes bottom 210 without a picture. The card starts at 20, so it gets
    // 210 + 4 - 20 = 194 and ends at 214.
    card.resize(kBar.width, bottom + kGap - kCardTop);
    // Adding the bar again puts it in front of the new page, whose card begins behind it.
    addChild(*bar_);
}

} // namespace mirrowen
