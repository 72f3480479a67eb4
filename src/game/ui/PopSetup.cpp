/*
 * Shows the profile, the sound switches and the account actions, and refreshes the profile and
 * switches from the managers at each init(). A new nickname or photo is put on show first and then
 * sent through ConnectMgr; restoreProfile() puts the old ones back, for which both senders first
 * store the photo in photoBeforeUpload_. Logout and reset go in steps: a button asks through
 * PopMsg, actLogout() or actReset() makes the request, and afterLogout() or afterReset() clears
 * the local data and leaves for the intro.
 */
#include "game/ui/PopSetup.h"

#include "engine/text/TextField.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/EditableText.h"
#include "game/objects/PopupFrame.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopMsg.h"
#include "game/util/LoadImage.h"
#include "game/util/ProfilePhoto.h"
#include "game/views/Views.h"
#include "platform/Desktop.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr double kVeilOpacity = 0.7;
constexpr Rect kPanel{20, 100, 440, 552};
constexpr Placement kProfileCard{44, 150};
constexpr Point kPhotoCentre{106, 212};
constexpr Rect kCustno{222, 168, 200, 32};
constexpr Rect kNick{178, 216, 190, 38};
constexpr Point kNickButtonCentre{402, 236};
constexpr EditableText::Limits kNickLimits{.length = 12};

constexpr Placement kSoundCard{44, 288};
constexpr Point kMusicCentre{366, 320};
constexpr Point kEffectCentre{366, 376};

constexpr Point kRateCentre{140, 456};
constexpr Point kHelpCentre{340, 456};

struct AccountAction {
    std::string_view name;
    std::string_view frame;
    Point centre;
    std::string_view question;
};

constexpr AccountAction kAccountActions[] = {
    {"transferButton", "setupTransferBtn0000", {240, 524}, "confirm_data_transper1"},
    {"logoutButton", "setupLogoutBtn0000", {140, 592}, "confirm_logout"},
    {"resetButton", "setupResetBtn0000", {340, 592}, "confirm_reset1"},
};

// Frame 0 shows a switch that is on, frame 1 one that is off.
const Frame& switchFrame(bool on)
{
    return Assets::getPopup1().frame("setupOnOffBtn", on ? 0 : 1);
}

} // namespace

PopSetup::PopSetup(Game& game) : Popup(game)
{
    views().popSetup = *this;
}

void PopSetup::buildContents()
{
    addVeil(*this, kVeilOpacity);
    add<PopupFrame>(kPanel, Assets::getPopup1().frame("setupTitleTxt0000")).closeButton().onTriggered(*this, [this] {
        playSound(Sounds::SOUND_CLICK);
        hide();
    });
    addSwitches();
    addActions();
    addProfile();

    // A picture chosen after this would go to whichever account comes next.
    SaveMgr::getInstance().wiped.connect(*this, [this] { picker_.cancel(); });
}

void PopSetup::addProfile()
{
    const Atlas& atlas = Assets::getPopup1();
    place<Image>(kProfileCard, atlas.frame("setupProfileBg0000"));
    photoImg_ = place<LoadImage>({kPhotoCentre.x, kPhotoCentre.y, Anchor::Centre}, atlas.frame("tempPhoto0000"));
    photoImg_->setName("ownPhoto");
    // Placed after the photo and at the same centre, so that it lies over the photo and takes the
    // taps.
    Button& photoButton = addClickButton(*this, "photoButton", atlas.frame("setupPhotoBtn0000"), kPhotoCentre);
    photoButton.setScaleWhenDown(1); // it is the photo's frame
    photoButton.onTriggered(*this, [this] { findThumbImg(); });
    addClickButton(*this, "nickButton", atlas.frame("setupNickBtn0000"), kNickButtonCentre).onTriggered(*this, [this] {
        chkModifyNick();
    });

    const TextStyle style = boldText(22, kInk, Anchor::Left);
    custnoTxt_ = place<TextField>({kCustno.x, kCustno.y}, kCustno.width, kCustno.height, "", style);
    custnoTxt_->setName("ownNumber");
    nickTxt_ = place<EditableText>({kNick.x, kNick.y}, Size{kNick.width, kNick.height}, style, kNickLimits);
    nickTxt_->label().setName("ownNick");
    // The typed name comes back here after chkModifyNick() has opened the field.
    nickTxt_->edited.connect(*this, [this](const std::string& typed) { saveNick(typed); });
}

void PopSetup::addSwitches()
{
    place<Image>(kSoundCard, Assets::getPopup1().frame("setupSoundBg0000"));
    // The handlers below capture the SoundMgr itself, not this local name, so they can be run
    // after this method has returned.
    SoundMgr& sound = SoundMgr::getInstance();
    // The frame given here is only a start: init() calls setSoundBtn() before it shows the popup.
    musicSwitch_ = addButton(*this, "musicSwitch", switchFrame(true), kMusicCentre);
    musicSwitch_->onTriggered(*this, [&sound] { sound.setMVolume(!sound.mVolume()); });
    effectSwitch_ = addButton(*this, "effectSwitch", switchFrame(true), kEffectCentre);
    effectSwitch_->onTriggered(*this, [&sound] { sound.setSVolume(!sound.sVolume()); });

    // The click comes after the change, so that switching the effects off is silent.
    for (const auto& button : {musicSwitch_, effectSwitch_})
        button->onTriggered(*this, [this] {
            // Reads the new setting, so this handler has to be connected after the two above,
            // which change it.
            setSoundBtn();
            playSound(Sounds::SOUND_CLICK);
        });
}

void PopSetup::addActions()
{
    const Atlas& atlas = Assets::getPopup1();
    addClickButton(*this, "rateButton", atlas.frame("setupRateBtn0000"), kRateCentre).onTriggered(*this, [] {
        ConnectMgr::getInstance().linkMarket();
    });
    addButton(*this, "helpButton", atlas.frame("setupHelpBtn0000"), kHelpCentre).onTriggered(*this, [this] {
        game_.showCustomPopup(Const::POPUP_HELP);
        hide();
    });
    // A tap only opens the question; the account is not touched until actLogout() or actReset() is
    // called. question views a string literal, so the handler can keep it.
    for (const AccountAction& action : kAccountActions)
        addButton(*this, std::string(action.name), atlas.frame(action.frame), action.centre)
            .onTriggered(*this, [question = action.question] { PopMsg::getInstance().init(question); });
}

void PopSetup::init()
{
    ensureBuilt();
    game_.pushCustomPop(*this);
    setSoundBtn();
    const SaveMgr& save = SaveMgr::getInstance();
    photoImg_->showPhoto(DataMgr::getInstance().userThumb);
    custnoTxt_->setText(save.getCustno().value_or(""));
    nickTxt_->label().setText(save.getNick());
    setVisible(true);
}

void PopSetup::hide()
{
    // destroy() may find the popup closed or not built, with no nickTxt_ to cancel.
    if (!visible())
        return;
    game_.popCustomPop(*this);
    nickTxt_->cancel();
    setVisible(false);
}

void PopSetup::destroy()
{
    hide();
    releaseContents();
}

void PopSetup::setSoundBtn()
{
    const SoundMgr& sound = SoundMgr::getInstance();
    musicSwitch_->setFrame(switchFrame(sound.mVolume()));
    effectSwitch_->setFrame(switchFrame(sound.sVolume()));
}

void PopSetup::chkModifyNick()
{
    nickTxt_->edit();
}

void PopSetup::saveNick(const std::string& typed)
{
    playSound(Sounds::SOUND_CLICK);
    // An empty or unchanged name sends nothing and leaves the label as it was.
    if (typed.empty() || typed == nickTxt_->label().text())
        return;
    nickTxt_->label().setText(typed);
    // The photo is not changing, but restoreProfile() shows photoBeforeUpload_ in any case, so it
    // must hold the present one.
    photoBeforeUpload_ = photoImg_->frame();
    ConnectMgr::getInstance().saveUserNick(typed);
}

void PopSetup::findThumbImg()
{
    // One picker at a time: a second would replace the handle through which the first can be
    // cancelled.
    if (picker_.active())
        return;
    const std::string title = tr("프로필 사진 고르기", "Choose a profile photo", "プロフィール写真を選ぶ");
    picker_ = device().desktop.pickPicture(*this, title, [this](const std::optional<std::string>& fileBytes) {
        // Without bytes the photo stays as it is and nothing is sent.
        if (fileBytes)
            imageSelected(*fileBytes);
    });
}

void PopSetup::imageSelected(std::string_view fileBytes)
{
    const auto photo = makeProfilePhoto(fileBytes);
    if (!photo)
        return;
    // Has to come before show(), or there is no old photo to go back to.
    photoBeforeUpload_ = photoImg_->frame();
    photoImg_->show(Frame::of(*photo));
    // Nickname and photo go in one request, so the present name is sent along.
    ConnectMgr::getInstance().saveUserNick(nickTxt_->label().text(), photo->encodePng());
}

void PopSetup::restoreProfile()
{
    if (!built())
        return;
    // saveNick() itself changes only the label, so the name to go back to is SaveMgr's.
    nickTxt_->label().setText(SaveMgr::getInstance().getNick());
    photoImg_->show(photoBeforeUpload_);
}

// Makes only the request: the local data is cleared in afterLogout().
void PopSetup::actLogout()
{
    ConnectMgr::getInstance().saveTempStatus();
}

void PopSetup::actReset()
{
    ConnectMgr::getInstance().resetUser();
}

void PopSetup::afterLogout()
{
    SaveMgr::getInstance().resetAllLocal(); // the collection goes with it
    SaveMgr::getInstance().resetCustnoLocal();
    hide();
    game_.gotoIntro();
}

void PopSetup::afterReset()
{
    // A reset also clears the feed; the rest is the same as after a logout.
    FeedMgr::getInstance().reset();
    afterLogout();
}

} // namespace mirrowen
