// The tutorial's tip banner: the guide and his speech bubble, which slide down from the top edge. It keeps the touches
// that land on it.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class Image;
class TextField;

class TopMsgPop : public Popup {
public:
    using Popup::Popup;

    // Shows that step's tip; a step without one keeps the last. `slideIn` drops the banner anew even if it is down.
    void init(std::string_view step, bool slideIn = false);
    void hide() override;

private:
    void buildContents() override;
    void dropIn();
    void slideTextIn();
    void greet();

    Ref<TextField> text_;
    Ref<Image> guide_;
    Handle vanishing_;
};

} // namespace mirrowen
