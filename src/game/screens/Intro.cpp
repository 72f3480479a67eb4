/*
 * Plays the title animation while it finds out how the player may enter, then offers the controls
 * that fit. chkStartBtn() polls SaveMgr and ends by offering either the touch prompt or a button
 * with the code button beside it. Each way in hands over to ConnectMgr or the code popup, and the
 * screen stays until chkAndGoGame() finds the sub popups drawn and changes to the town. Most
 * methods use nodes that buildContents() creates, so ensureBuilt() has to run before them.
 */
#include "game/screens/Intro.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/main/MainConfig.h"
#include "game/manager/HouseAdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/TextStyles.h"
#include "game/ui/PopDataCode.h"
#include "game/views/Views.h"
#include "platform/Device.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

constexpr double kTitleDelay = 0.4;
constexpr double kTitleStartScale = 1.9;
constexpr double kTitleDropTime = 0.66;
// Counted from the start of the drop, which takes 0.66 seconds, so the light comes just after the
// title has landed: 1.1 seconds after entry against 1.06.
constexpr double kFirstLightDelay = 0.7;
constexpr double kLightPeriod = 5;
constexpr double kLightTime = 0.25;
// Slightly longer than kLightTime, so the fade back begins only when the brightening is over.
constexpr double kLightFallDelay = 0.26;

constexpr double kPulseRadiansPerSecond = 6;
constexpr double kPulseSize = 0.05;

constexpr double kFirstCheckDelay = 1;
constexpr double kPollTime = 0.1;
constexpr double kCheckAfterReset = 0.3;
constexpr double kButtonFadeTime = 0.3;

constexpr Point kMainButton{240, 640};
constexpr double kBarInset = 5;
constexpr double kBarMargins = 20; // of the bar's height, that the fill leaves free

} // namespace

Intro::Intro(Game& game) : Screen(game)
{
    views().intro = *this;
}

void Intro::initialize()
{
    releaseContents(); // an error can send the title screen back to itself
    ensureBuilt();
    SoundMgr::getInstance().playMusic(SoundMgr::BGM_TOWN);

    after(kTitleDelay, [this] { showTitle(); });
    device().scheduler.every(*this, kLightPeriod, [this] { lightUpTitle(); });
    after(kFirstCheckDelay, [this] { chkStartBtn(); });
    onFrame(*this, [this] { pulsePrompt(); });
    // The buttons are built with the picture for sound on; this sets them to the actual settings.
    initSoundBtn();
    setVisible(true);
}

void Intro::disposeTemporarily()
{
    // The nodes go first, since they draw frames of the atlas removed next.
    releaseContents();
    Assets::removeTextureAtlas("intro");
}

void Intro::buildContents()
{
    const Atlas& atlas = Assets::getIntro();
    // Added first, so it lies beneath everything else. It is also what takes the touch that starts
    // the game.
    background_ = add<Image>(atlas.frame("bg0000"));
    buildCornerButtons();
    buildStartControls();

    title_ = place<Image>({240, 175, Anchor::Centre}, langFrame(atlas, "titleTxt"));
    title_->setTouchable(false);
    title_->setVisible(false);

    const std::string version = fmt::format("Ver. {}{}", MainConfig::GAME_PUB, MainConfig::GAME_VERSION_STR);
    place<TextField>({270, 772}, 200, 24, version, outlinedText(14, kWhite, Anchor::Right));
    idText_ = place<TextField>({10, 772}, 200, 24, "", outlinedText(14, kWhite, Anchor::Left));
    if (MainConfig::debug)
        place<TextField>({370, 80}, 100, 24, "DEBUG", outlinedText(18));
    buildProgressBar();
}

void Intro::buildCornerButtons()
{
    const Atlas& atlas = Assets::getIntro();
    SoundMgr& sound = SoundMgr::getInstance();
    addButton("moreGamesButton", {44, 42}, atlas.frame("moreGameBtn0000"),
              [] { ConnectMgr::getInstance().linkMoreGames(); });
    // The capture refers to the SoundMgr instance itself, not to the local name, so it is still
    // good when the button is tapped long after this method has returned.
    musicButton_ = addButton("musicButton", {438, 42}, langFrame(atlas, "musicBtn", 0), [this, &sound] {
        sound.setMVolume(!sound.mVolume());
        initSoundBtn();
    });
    effectButton_ = addButton("effectButton", {368, 42}, langFrame(atlas, "effBtn", 0), [this, &sound] {
        sound.setSVolume(!sound.sVolume());
        initSoundBtn();
    });
}

void Intro::buildStartControls()
{
    const Atlas& atlas = Assets::getIntro();
    prompt_ = place<Image>({kMainButton.x, kMainButton.y + 24, Anchor::Centre}, langFrame(atlas, "touchTxt"));
    prompt_->setName("touchPrompt");
    prompt_->setTouchable(false);

    // Shares its place with the New game button. That works because chkStartBtn() offers only one
    // of the two.
    continueButton_ = addButton("continueButton", kMainButton, langFrame(atlas, "conGameBtn"), [this] {
        ConnectMgr::getInstance().continueUserDataDB();
        game_.drawSubPopup();
    });
    newGameButton_ =
        addButton("newGameButton", kMainButton, langFrame(atlas, "newGameBtn"), [this] { startNewGame(); });
    codeButton_ = addButton("codeButton", {kMainButton.x, kMainButton.y + 68}, langFrame(atlas, "codeBtn"),
                            [this] { game_.getCustomPopup<PopDataCode>().init(PopDataCode::Mode::InputCode); });

    // Everything stays hidden until chkStartBtn() knows which controls apply. The list needs plain
    // Node pointers because the references are of different types.
    for (Node* control : std::initializer_list<Node*>{&*prompt_, &*continueButton_, &*newGameButton_, &*codeButton_})
        control->setVisible(false);
}

void Intro::buildProgressBar()
{
    const Atlas& atlas = Assets::getIntro();
    progressBar_ = place<Image>({240, 758, Anchor::Centre}, atlas.frame("collBar0001"));
    progressBar_->setName("progressBar");
    progressBar_->setTouchable(false);
    progressBar_->setVisible(false);
    // Fill and text are children of the bar, so hiding the bar hides them as well.
    progressFill_ = progressBar_->add<Image>(atlas.frame("collBar0000"));

    const Size bar = atlas.frame("collBar0001").size;
    progressText_ = progressBar_->place<TextField>({0, kBarInset}, bar.width, bar.height - kBarMargins, "Loading...",
                                                   outlinedText(14));
}

Button& Intro::addButton(std::string name, Point centre, const Frame& frame, std::function<void()> action)
{
    auto& button = place<Button>({centre.x, centre.y, Anchor::Centre}, frame);
    button.setName(std::move(name));
    // The action is moved into the handler, which keeps it for as long as the button is connected.
    button.onTriggered(*this, [action = std::move(action)] {
        playSound(Sounds::SOUND_CLICK);
        action();
    });
    return button;
}

void Intro::showTitle()
{
    title_->setVisible(true);
    // The title drops from 1.9 times its size to its normal size, with a bounce at the end.
    title_->setScale(kTitleStartScale);
    title_->tween(kTitleDropTime).scale(1).ease(Ease::BounceOut);
    playSound(Sounds::SOUND_A_SELL_1);
    after(kFirstLightDelay, [this] {
        lightUpTitle();
        playSound(Sounds::SOUND_ITEM_DRAW2);
    });
}

void Intro::lightUpTitle()
{
    title_->tween(kLightTime).brightness(1);
    // Both tweens are set up at once; the delay makes the second follow the first, so one flash
    // takes about half a second.
    title_->tween(kLightTime).brightness(0).delay(kLightFallDelay);
}

void Intro::pulsePrompt()
{
    // The angle grows by 6 radians a second, so one pulse takes a little over a second, and the
    // scale swings between 0.95 and 1.05. It also runs while the prompt is hidden, which does no
    // harm.
    pulseAngle_ += kPulseRadiansPerSecond * kFrameSeconds;
    prompt_->setScale(1 + kPulseSize * std::sin(pulseAngle_));
}

void Intro::initSoundBtn()
{
    const SoundMgr& sound = SoundMgr::getInstance();
    // Picture 0 stands for on and picture 1 for off.
    musicButton_->setFrame(langFrame(Assets::getIntro(), "musicBtn", sound.mVolume() ? 0 : 1));
    effectButton_->setFrame(langFrame(Assets::getIntro(), "effBtn", sound.sVolume() ? 0 : 1));
}

// Polls until the stored player number or the server's answer about this device is known.
void Intro::chkStartBtn()
{
    SaveMgr& saves = SaveMgr::getInstance();
    // The order matters: a stored player number wins over everything, and a pending reset is
    // carried out before any answer about the device is used.
    if (saves.getCustno()) {
        offerTouchToStart(*saves.getCustno());
    } else if (saves.getResetFlag()) {
        saves.resetAllLocal();
        saves.resetCustnoLocal();
        // Cleared before the next check; otherwise each round would wipe the local data and ask
        // the server again.
        saves.setResetFlag(false);
        ConnectMgr::getInstance().chkUserDataDB();
        after(kCheckAfterReset, [this] { chkStartBtn(); });
    } else if (const auto& account = saves.getTempUser()) {
        // An answer of kNoAccount leads to New game, any other number to Continue. No further
        // check is scheduled after this, so the buttons are offered once.
        offerButton(account->custno == SaveMgr::TempUser::kNoAccount ? *newGameButton_ : *continueButton_);
        offerButton(*codeButton_);
    } else {
        after(kPollTime, [this] { chkStartBtn(); });
    }
}

void Intro::offerTouchToStart(const std::string& custno)
{
    prompt_->setVisible(true);
    idText_->setText("ID:" + custno);
    background_->onTouch(*this, [this](const TouchEvent& event) {
        if (event.began())
            start();
    });
}

void Intro::offerButton(Node& button)
{
    button.setVisible(true);
    // Made visible at zero opacity, so that it fades in instead of popping up.
    button.setAlpha(0);
    button.tween(kButtonFadeTime).alpha(1);
}

void Intro::start()
{
    // Disconnected first, so a second touch cannot ask for the game info twice.
    background_->touched.disconnect(*this);
    prompt_->setVisible(false);
    game_.showMk();
    ConnectMgr::getInstance().getGameInfo();
    game_.drawSubPopup();
}

void Intro::startNewGame()
{
    // A second tap must not ask for another new account.
    newGameButton_->triggered.disconnect(*this);
    ConnectMgr::getInstance().newUserDataDB(SaveMgr::getInstance().getNick());
    game_.drawSubPopup();
}

void Intro::setProgressTxt(std::string_view text, double fraction)
{
    // Progress may be reported when this screen is not built, and then there is no bar to change.
    if (!built())
        return;
    progressBar_->setVisible(!text.empty());
    progressText_->setText(text);
    const Size bar = Assets::getIntro().frame("collBar0001").size;
    // The fill is not stretched but uncovered from the left. On a bar 210 wide, a fraction of 0.5
    // shows (210 - 10) * 0.5 = 100.
    progressFill_->setClipRect(
        Rect{kBarInset, kBarInset, (bar.width - 2 * kBarInset) * fraction, bar.height - kBarMargins});
}

void Intro::chkAndGoGame()
{
    if (!game_.subPopupStarted())
        game_.drawSubPopup(); // the way in by code starts none
    // Comes back every 0.1 seconds until the sub popups are done, and only then leaves the title.
    if (!game_.chkSubPopup()) {
        after(kPollTime, [this] { chkAndGoGame(); });
        return;
    }
    game_.houseAd().hide();
    game_.hideMk();
    game_.changeScreen(ScreenKey::kIntro, ScreenKey::kTown);
}

} // namespace mirrowen
