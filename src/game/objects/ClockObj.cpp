/*
 * Lines up three digit fields with colons between them and splits a time among them. The text it
 * reports is put together from the fields' own texts, so it matches the digits on show.
 */
#include "game/objects/ClockObj.h"

#include "engine/display/Image.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr int kPlaces = 2;

} // namespace

ClockObj::ClockObj(NumObj::Style style)
{
    setTouchable(false);
    double left = 0;
    for (auto& field : fields_) {
        // Only the first field starts at 0, so the second and third get a colon before them.
        if (left > 0)
            left += place<Image>({left, 0}, NumObj::colon(style)).width();
        field = place<NumObj>({left, 0}, kPlaces, style, NumObj::ZEROS);
        left += field->width();
    }
    setSeconds(0);
}

void ClockObj::setSeconds(std::int64_t seconds)
{
    // 3725 seconds become 1, 2 and 5. Hours are not wrapped at 24.
    setFields(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void ClockObj::setFields(std::int64_t first, std::int64_t second, std::int64_t third)
{
    fields_[0]->setNum(first);
    fields_[1]->setNum(second);
    fields_[2]->setNum(third);
    shown_ = fmt::format("{}:{}:{}", fields_[0]->shownText(), fields_[1]->shownText(), fields_[2]->shownText());
}

} // namespace mirrowen
