/*
 * Turns an entry and the caller's values into the text and buttons of a box, and reads those
 * values back as the kind that a key expects.
 */
#include "game/ui/message/Message.h"

namespace mirrowen {

std::string Message::textFor(const MessageValues& values) const
{
    return fill ? fill(text, values) : text.str();
}

bool Message::offersCancel(const MessageValues& values) const
{
    if (buttons != Buttons::CancelWithData)
        return buttons == Buttons::OkCancel;
    // A missing second value, one of another kind and an empty string all leave out Cancel.
    const auto* data = std::get_if<std::string>(&values.second);
    return data && !data->empty();
}

std::int64_t numberOf(const MsgValue& value)
{
    return std::get<std::int64_t>(value);
}

int indexOf(const MsgValue& value)
{
    return static_cast<int>(numberOf(value));
}

const std::string& textOf(const MsgValue& value)
{
    return std::get<std::string>(value);
}

std::string withNumber(const TrText& text, const MessageValues& values)
{
    return text.format(numberOf(values.first));
}

std::string withText(const TrText& text, const MessageValues& values)
{
    return text.format(textOf(values.first));
}

} // namespace mirrowen
