// The game's one modal message box, with its queue of waiting messages. It also fronts the loading cover.
// Everything is shown by key: the catalogue in message/ gives each key its text, buttons, sound and what OK does.
#pragma once

#include "game/main/Layer.h"
#include "game/ui/message/Message.h"

#include <deque>

namespace mirrowen {

class Button;
class TextField;

class PopMsg : public Layer, public PopMsgView {
public:
    explicit PopMsg(Game& game);

    // The box that the root has made.
    static PopMsg& getInstance();

    // Shows the message now, in place of any that is open. Throws for a key that the catalogue lacks.
    void init(std::string_view key, const MsgValue& first = {}, const MsgValue& second = {}) override;

    // Shows the message now if the box is closed, and otherwise when its turn comes.
    void reinit(std::string_view key, const MsgValue& first = {}, const MsgValue& second = {});

    // Closes the box without running OK or Cancel. With `advance`, the first waiting message follows.
    void destroy(bool advance = true);
    void chkNextPopup();

    // Closes the box and forgets the waiting messages, which were meant for the screen that is being left.
    void closeAll();

    void showLoading() override;
    void hideLoading() override;

    // The key last shown.
    std::string_view type() const { return message_ ? message_->key : std::string_view(); }

private:
    struct Waiting {
        const Message* message;
        MessageValues values;
    };

    void buildContents() override;
    void addButton(Ref<Button>& button, std::string_view stem, std::string name, void (PopMsg::*action)());
    void show(const Message& message, const MessageValues& values);
    void setButtons(bool withCancel);
    void confirm();
    void cancel();

    const Message* message_ = nullptr;
    MessageValues data_; // kept for an OK action, which may be that of a later message of the same chain
    std::deque<Waiting> nextPopData_;

    Ref<TextField> text_;
    Ref<Button> okButton_;
    Ref<Button> cancelButton_;
};

} // namespace mirrowen
