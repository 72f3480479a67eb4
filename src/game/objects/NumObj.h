// A whole number in digit pictures, in a field of a fixed number of places. Of a longer number the lowest digits show.
// Its bounds are always the whole field, so an anchor places it the same whatever it shows. It takes no touches.
//     price_ = place<NumObj>({240, 600, Anchor::Centre}, 7, NumObj::PWS, NumObj::CENTER);
#pragma once

#include "engine/display/Node.h"

#include <array>

namespace mirrowen {

class NumObj : public Node {
public:
    // By atlas. docs/screens.md has their sizes and colours.
    // clang-format off
    enum Style {
        ASS = 0, ABM = 1,                                                               // animal overlays
        GWM = 5, GWS = 6, GWSS = 7, GYS = 8, FWB = 41,                                  // cage screen
        TBS = 9, RRR = 31, CWS = 32, CWB = 50, CWBB = 51,                               // common
        PWM = 10, PWS = 11, PBS = 12, PBSS = 13, PSS = 14, PRS = 15, PWW = 16, PGM = 25, PYB = 45, // popups
        SWM = 17, SWS = 18, SWSS = 19, SSS = 43, SBS = 44,                              // boxes
        CSW = 20, CSY = 21,                                                             // pushing match
        RWB = 22, RWM = 23, RYB = 24, RRM = 29, RRS = 30,                               // contest result
        CRW = 26, CRY = 27, CRP = 28,                                                   // race
        TWS = 33, TWB = 40, TYB = 42, WBS = 46,                                         // town
    };
    // clang-format on

    // Where a short number stands in the field, or that leading zeros fill it.
    enum Align { LEFT, CENTER, RIGNT, ZEROS };

    explicit NumObj(int digitCount, Style style = ASS, Align align = ZEROS);

    std::int64_t num() const { return num_; }
    void setNum(std::int64_t num); // a negative one counts as 0
    void init() { setNum(0); }

    // Counts to a value through the whole numbers on the way: countTo(score, 0.3).ease(Ease::CircOut).
    Tween& countTo(std::int64_t num, double seconds);

    double pitch() const { return pitch_; }
    Rect shownBounds() const; // of the digits on show, in the field's coordinates
    std::string_view shownText() const override { return shown_; }

    static const Frame& colon(Style style);

protected:
    std::optional<Rect> contentBounds() const override;
    void drawContent(Painter& painter) const override;

private:
    Size sizeOf(std::size_t places) const;

    std::array<Frame, 10> digits_;
    std::size_t digitCount_;
    Align align_;
    double pitch_;
    std::int64_t num_ = 0;
    std::string shown_;
};

} // namespace mirrowen
