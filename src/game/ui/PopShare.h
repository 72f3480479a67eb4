// The popup that saves or shares a picture.
#pragma once

#include "game/ui/Popup.h"

namespace mirrowen {

class Bitmap;

class PopShare : public Popup {
public:
    using Popup::Popup;

    void init(std::shared_ptr<const Bitmap>) {}
    void hide() override {}

private:
    void buildContents() override {}
};

} // namespace mirrowen
