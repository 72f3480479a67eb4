/*
 * Shows the help topics as rows of one scrolling list, built on first use and kept between
 * openings. Opening sets each row open or closed by the key, stacks the rows and scrolls to the
 * open one. Later a row reports a fold through its toggled signal, and the list is stacked again.
 */
#include "game/ui/PopHelp.h"

#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/Panel.h"
#include "game/objects/PopupFrame.h"
#include "game/ui/PopHelpObj.h"
#include "game/util/ScrollSprite.h"

#include <algorithm>

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{14, 76, 452, 622};
constexpr Rect kWell{35, 126, 410, 544};
constexpr Rect kWindow{42, 133, 396, 530};
constexpr double kOpenedTopicTop = 50; // below the window's

} // namespace

void PopHelp::buildContents()
{
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, Assets::getPopup1().frame("helpTitleTxt0000")).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    place<Panel>({kWell.x, kWell.y}, Panel::Look::Well, kWell.width, kWell.height);

    helpSp_ = place<ScrollSprite>(
        {kWindow.x, kWindow.y},
        ScrollSprite::Layout{.window = {0, 0, kWindow.width, kWindow.height}, .direction = ScrollSprite::COL});
    helpSp_->setName("helpList");
    for (HelpTopic& topic : helpTopics()) {
        // The size is read before the row is appended, so it is the row's own index, starting at
        // 0.
        auto& row = helpSp_->addItem<PopHelpObj>(std::move(topic), static_cast<int>(vHelpObj_.size()));
        row.toggled.connect(*this, [this] { updateSp(); });
        vHelpObj_.emplace_back(row);
    }
}

void PopHelp::init(std::string_view key)
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    helpSp_->init();
    for (const auto& row : vHelpObj_)
        row->init(key);
    // Stacking needs the final heights of the rows, and the y read below is right only after it.
    updateSp();

    const auto opened = std::ranges::find_if(vHelpObj_, [](const auto& row) { return row->isOpen(); });
    // A row at y 300 gives 50 - 300 = -250, which moves the list up until that row starts 50 below
    // the window's top.
    if (opened != vHelpObj_.end())
        helpSp_->setSpPos(kOpenedTopicTop - (*opened)->y());
    playSound(Sounds::SOUND_POP_OPEN);
    setVisible(true);
}

void PopHelp::hide()
{
    if (!visible())
        return;
    game_.popCustomPop(*this);
    helpSp_->destroy();
    setVisible(false);
}

void PopHelp::destroy()
{
    // hide still uses the list, so it runs before the row references and the contents are dropped.
    hide();
    vHelpObj_.clear();
    releaseContents();
}

void PopHelp::updateSp()
{
    helpSp_->update(ScrollSprite::Scroll::Keep, ScrollSprite::Items::Stack);
}

} // namespace mirrowen
