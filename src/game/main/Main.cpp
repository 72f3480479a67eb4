#include "game/main/Main.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/ScreenFit.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/native/ContactMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/UnreadFileNotice.h"
#include "game/ui/PopExit.h"
#include "game/views/Views.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Storage.h"

#include <utility>

namespace mirrowen {

namespace {

constexpr double kLogoTime = 0.4;
constexpr double kLogoFadeTime = 0.3;
constexpr double kPollTime = 0.1;

// An id that cannot be understood is replaced only on a device that holds no account: beside one, the server would take
// the new id for another device and refuse it the account, and that refusal removes the account's files.
std::string advertisingIdOfDevice()
{
    Desktop& desktop = device().desktop;
    std::string id = desktop.advertisingId();
    if (const auto unread = desktop.unreadAdvertisingId();
        unread && unread->reason == notUnderstood() && !SaveMgr::getInstance().holdsAccountFile())
        id = desktop.replaceAdvertisingId();
    return id;
}

} // namespace

Main::Main()
{
    GAME_VERSION_STR = getAppVersionStr();
    GAME_VERSION = getVersionNum(GAME_VERSION_STR);
    LANG = langForLocale(device().desktop.localeName());
    setAdid(debug ? "test_adid" : advertisingIdOfDevice());
    views().contactMgr = ContactMgr::getInstance();
    views().adMgr = AdMgr::getInstance();
    AdMgr::getInstance().setMain(*this);
    if (!debug)
        AdMgr::getInstance().preLoad();

    showLogo();
    engine().plain().add<PopExit>().setMain(*this);
    SoundMgr::getInstance().init();

    // The box holds the game still until the player closes it, so it waits until the logo, which lies over the game's
    // window, has gone: a version check may be answered, and the start stopped, while the logo still fades.
    ConnectMgr::getInstance().stoppedForUnread.connect(*this, [this](const UnreadFile& file) {
        untold_ = file;
        if (logoGone_)
            tellOfUnreadFile();
    });
}

void Main::tellOfUnreadFile()
{
    if (const auto file = std::exchange(untold_, std::nullopt)) {
        const auto [title, text] = unreadFileNotice(*file, device().storage.placeOf(file->name));
        device().desktop.tellPlayer(title, text);
    }
}

void Main::touchableGame(bool touchable)
{
    if (game_)
        game_->setTouchable(touchable);
}

void Main::showLogo()
{
    logo_ = engine().plain().add<ScreenFit>();
    logo_->setName("launchLogo");
    logo_->add<Image>(Frame::of(Assets::create(Picture::Logo))).setSize(kStageWidth, kStageHeight);
    delayedCall(*this, kLogoTime, [this] { logoTimeOver_ = true; });
}

void Main::setAdid(std::string id)
{
    AD_ID = std::move(id);
    delayedCall(*this, kPollTime, [this] { createRoot(); });
}

void Main::createRoot()
{
    game_ = engine().stage().add<Game>();
    game_->setMain(*this);

    Game& root = *game_;
    engine().backKey.connect(root, [&root] { root.actBackKey(); });
    engine().deactivated.connect(root, [&root] { root.pauseGame(); });
    engine().activated.connect(root, [&root] { root.continueGame(); });
    if (!engine().active())
        root.pauseGame(); // the window was minimised before there was anyone to tell
    leaveLogoWhenReady();
}

void Main::leaveLogoWhenReady()
{
    if (!logoTimeOver_) {
        delayedCall(*this, kPollTime, [this] { leaveLogoWhenReady(); });
        return;
    }
    // Without the device's own id the version check would already speak for a device that the server does not know.
    const std::optional<UnreadFile> unreadId = debug ? std::nullopt : device().desktop.unreadAdvertisingId();
    logo_->tween(kLogoFadeTime).brightness(1).onComplete(*this, [this, unreadId] {
        logo_->removeFromParent();
        logoGone_ = true;
        game_->init();
        if (unreadId)
            ConnectMgr::getInstance().stopForUnreadFile(*unreadId);
        tellOfUnreadFile();
    });
    if (!unreadId)
        ConnectMgr::getInstance().chkVersion();
}

} // namespace mirrowen
