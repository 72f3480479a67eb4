// The usual popup: a panel with a ribbon across its top edge and a close button on its corner.
// It lies at the origin, and `area` is the panel in its parent's coordinates.
//     add<PopupFrame>(kPanel, tr("상점", "Shop", "ショップ")).closeButton().onTriggered(*this, [this] { close(); });
#pragma once

#include "engine/display/Button.h"

namespace mirrowen {

class PopupFrame : public Node {
public:
    PopupFrame(const Rect& area, std::string_view title);
    PopupFrame(const Rect& area, const Frame& title); // lettering of up to 200 x 44

    Button& closeButton() const { return *close_; } // named "closeButton"; the owner plays its sound

private:
    explicit PopupFrame(const Rect& area);

    Placement titlePlace_;
    Ref<Button> close_;
};

} // namespace mirrowen
