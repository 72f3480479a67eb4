// One entry of the message catalogue: what the message box shows for a key, and what its OK does.
// An entry names only what differs from a plain warning, which has one button that closes it.
#pragma once

#include "game/main/Tr.h"
#include "game/views/PopMsgView.h"

namespace mirrowen {

class Game;

// What the caller passes along with a key.
struct MessageValues {
    MsgValue first;
    MsgValue second;
};

struct Message {
    enum class Buttons { Ok, OkCancel, CancelWithData }; // the last has Cancel only when a second value is given
    enum class Sound { Warning, Alarm, Reward, None };
    enum class Ok { Close, ClickAndClose, Click, StayOpen };

    std::string_view key;
    TrText text;
    std::string (*fill)(const TrText& text, const MessageValues& values) = nullptr; // puts the values into the text
    Buttons buttons = Buttons::Ok;
    Sound sound = Sound::Warning;
    bool keepsValues = false;
    Ok ok = Ok::Close;                                             // what the box itself does on OK
    void (*then)(Game& game, const MessageValues& kept) = nullptr; // and what follows

    std::string textFor(const MessageValues& values) const;
    bool offersCancel(const MessageValues& values) const;
};

// A value as the kind that its key expects. They throw for any other.
std::int64_t numberOf(const MsgValue& value);
int indexOf(const MsgValue& value);
const std::string& textOf(const MsgValue& value);

// The fills that several topics use. Each takes the first value.
std::string withNumber(const TrText& text, const MessageValues& values);
std::string withText(const TrText& text, const MessageValues& values);

} // namespace mirrowen
