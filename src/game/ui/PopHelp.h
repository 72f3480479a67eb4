// The help: one scrolling list of topics that fold open. A screen's help button opens it on that screen's topic.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class PopHelpObj;
class ScrollSprite;

class PopHelp : public Popup {
public:
    using Popup::Popup;

    // Without a key every topic is closed.
    void init(std::string_view key = {});
    void hide() override;
    void destroy();

private:
    void buildContents() override;
    void updateSp();

    Ref<ScrollSprite> helpSp_;
    std::vector<Ref<PopHelpObj>> vHelpObj_;
};

} // namespace mirrowen
