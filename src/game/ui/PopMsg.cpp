/*
 * Shows one message at a time, with its text, buttons and sound taken from a catalogue entry found
 * by key. init replaces what is on show at once, while reinit waits in a queue if the box is open.
 * Closing goes through destroy, which puts a held network request before the queue. Values that a
 * message keeps stay in data_, so that a later message can still act on them. The box has to be
 * constructed before getInstance is called.
 */
#include "game/ui/PopMsg.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/custom/TutorialSpots.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/TextStyles.h"
#include "game/ui/message/MessageCatalogue.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr double kOpeningScale = 0.5;
constexpr double kDimOpacity = 0.7;

// The box's origin is the middle of the stage.
constexpr Rect kTextBox{-150, -115, 300, 150};
// The tutorial's spot is in stage coordinates, so the stage's centre is subtracted to get the
// box's own. Taking it from there keeps the button and the tutorial together.
constexpr double kButtonY = (spots::kMessageOkCentre - kStageCentre).y;
constexpr double kButtonSpread = 60;

Ref<PopMsg>& instance()
{
    static Ref<PopMsg> box;
    return box;
}

void playMessageSound(Message::Sound sound)
{
    // A sound without a branch here plays nothing beyond the opening sound.
    if (sound == Message::Sound::Warning)
        SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
    else if (sound == Message::Sound::Alarm)
        playSound(Sounds::SOUND_RUN_CHANGE);
    else if (sound == Message::Sound::Reward)
        playSound(Sounds::SOUND_ARROW);
}

} // namespace

PopMsg::PopMsg(Game& game) : Layer(game)
{
    // A second box would take over the shared reference, so constructing one while the first is
    // registered throws.
    if (instance())
        throw std::logic_error("인스턴스 생성 오류");
    instance() = *this;
    views().popMsg = *this;
}

PopMsg& PopMsg::getInstance()
{
    // Creates nothing: the reference is empty until the constructor has run.
    return *instance();
}

void PopMsg::buildContents()
{
    // Large enough to cover the stage while the box is still at its opening scale.
    place<Quad>({0, 0, Anchor::Centre}, kStageWidth / kOpeningScale, kStageHeight / kOpeningScale, kBlack, kDimOpacity);
    place<Image>({0, 0, Anchor::Centre}, Assets::getCommon().frame("msgPop0000")).setTouchable(false);
    addButton(okButton_, "confirmBtnM", "messageOk", &PopMsg::confirm);
    addButton(cancelButton_, "cancelBtnM", "messageCancel", &PopMsg::cancel);

    const TextStyle style = MainConfig::LANG == Lang::Ja ? boldText(16) : bodyText(18);
    text_ = place<TextField>({kTextBox.x, kTextBox.y}, kTextBox.width, kTextBox.height, "", withMarkup(style));
    text_->setName("messageText");
}

void PopMsg::addButton(Ref<Button>& button, std::string_view stem, std::string name, void (PopMsg::*action)())
{
    button = place<Button>({0, kButtonY, Anchor::Centre}, langFrame(Assets::getCommon(), stem));
    button->setName(std::move(name));
    button->onTriggered(*this, [this, action] {
        if (visible()) // a finger may still be down when something else closes the box
            (this->*action)();
    });
}

void PopMsg::init(std::string_view key, const MsgValue& first, const MsgValue& second)
{
    show(findMessage(key), {first, second});
}

void PopMsg::reinit(std::string_view key, const MsgValue& first, const MsgValue& second)
{
    // If A is on show, B and C wait and appear in that order as each box is closed. The queue
    // stores the address of the catalogue entry, so entries must stay in place while they wait.
    if (visible())
        nextPopData_.push_back({&findMessage(key), {first, second}});
    else
        init(key, first, second);
}

void PopMsg::show(const Message& message, const MessageValues& values)
{
    ensureBuilt();
    growIn(*this, kOpeningScale);
    playSound(Sounds::SOUND_POP_OPEN);

    message_ = &message;
    // Other messages leave data_ as it is, so their action receives the values kept by an earlier
    // message.
    if (message.keepsValues)
        data_ = values;
    text_->setText(message.textFor(values));
    setButtons(message.offersCancel(values));
    playMessageSound(message.sound);
    setVisible(true);
}

void PopMsg::setButtons(bool withCancel)
{
    // With both buttons OK is at -60 and cancel at 60. Alone, OK is in the middle.
    okButton_->setX(withCancel ? -kButtonSpread : 0);
    cancelButton_->setX(kButtonSpread);
    cancelButton_->setVisible(withCancel);
}

void PopMsg::destroy(bool advance)
{
    setVisible(false);
    // This message is the only way to send a held request, so neither the back key nor another message may lose it.
    if (ConnectMgr::getInstance().hasUnsentRequest())
        init("conn_resave");
    else if (advance)
        chkNextPopup();
}

void PopMsg::closeAll()
{
    // Emptied before destroy, which would otherwise bring up the next message.
    nextPopData_.clear();
    data_ = {};
    if (visible())
        destroy(); // which still offers to send a request that is held
}

void PopMsg::chkNextPopup()
{
    if (nextPopData_.empty())
        return;
    // Moved out first, because pop_front destroys the entry while show still needs its values.
    const Waiting next = std::move(nextPopData_.front());
    nextPopData_.pop_front();
    show(*next.message, next.values);
}

void PopMsg::confirm()
{
    using enum Message::Ok;
    // Closing may bring up another message.
    const Message& message = *message_;
    // Copied because a message shown by destroy may overwrite data_. The reference above stays
    // good, since only the pointer message_ is changed, not the entry.
    const MessageValues kept = data_;

    if (message.ok == Click || message.ok == ClickAndClose)
        playSound(Sounds::SOUND_CLICK);
    // With no action to follow, nothing needs the kept values any more. They are cleared before
    // destroy, so values kept by the next message are not lost.
    if (message.ok == Close && !message.then)
        data_ = {};
    if (message.ok == Close || message.ok == ClickAndClose)
        destroy();
    // Runs after the close, so a message that the action opens is not closed again. With plain
    // Click the box is still open here, and closing it is left to the action.
    if (message.then)
        message.then(game_, kept);
}

void PopMsg::cancel()
{
    playSound(Sounds::SOUND_CLICK);
    // Cancelling ends the chain of messages. The values go before destroy, which may show a
    // message that keeps its own.
    data_ = {};
    destroy();
}

void PopMsg::showLoading()
{
    game_.showMk();
}

void PopMsg::hideLoading()
{
    game_.hideMk();
}

} // namespace mirrowen
