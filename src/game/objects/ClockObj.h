// A time in digit pictures: three numbers of two places with colons between them. It takes no touches.
#pragma once

#include "game/objects/NumObj.h"

namespace mirrowen {

class ClockObj : public Node {
public:
    explicit ClockObj(NumObj::Style style);

    void setSeconds(std::int64_t seconds); // as hours, minutes and seconds; a time that has run out is all zeros
    void setFields(std::int64_t first, std::int64_t second, std::int64_t third);

    std::string_view shownText() const override { return shown_; }

private:
    std::array<Ref<NumObj>, 3> fields_;
    std::string shown_;
};

} // namespace mirrowen
