// A shared background at any size, from its top left corner. Its corners and edges keep their shape while the middle
// stretches, so no popup needs a large picture of its own.
//     place<Panel>({20, 120}, Panel::Look::Popup, 440, 560);
#pragma once

#include "engine/display/Node.h"

namespace mirrowen {

class Panel : public Node {
public:
    enum class Look {
        Popup,   // cream in a wooden frame 13 wide; the lowest 5 units are its shadow
        Card,    // a raised white box
        Well,    // a sunken box, as behind a list
        Ribbon,  // behind a title; 62 high
        Counter, // a dark pill behind white digits; 30 high
    };

    Panel(Look look, double width, double height);

    // Any frame, of which `corner` stays unstretched at each corner.
    Panel(const Frame& frame, Size corner, double width, double height);

    void resize(double width, double height);

    std::string_view frameName() const override { return frame_.name; }

protected:
    std::optional<Rect> contentBounds() const override { return Rect{0, 0, size_.width, size_.height}; }
    void drawContent(Painter& painter) const override;

private:
    struct Slice {
        Frame part;
        Matrix placement;
    };

    void addSlice(const Rect& from, const Rect& to);

    Frame frame_;
    Size corner_;
    Size size_;
    std::vector<Slice> slices_;
};

} // namespace mirrowen
