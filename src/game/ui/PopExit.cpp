/*
 * Shows a single exit dialog that either quits the application or returns to the game. init()
 * toggles it: open() turns on the medium ad, blocks touches on the game and lays everything out,
 * and close() undoes this. layOut() rebuilds the background and buttons for the screen's
 * orientation, also after a resize, while the icon slots from loadIcon() are kept and only moved.
 */
#include "game/ui/PopExit.h"

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "game/main/Assets.h"
#include "game/main/Main.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/ui/ExitIconSlot.h"
#include "game/util/QorUtil.h"
#include "platform/Desktop.h"

#include <cmath>

namespace mirrowen {

namespace {

constexpr double kShortSide = 480; // of the screen, in the dialog's units
constexpr Size kBackdrop{3000, 2000};
constexpr double kBackdropOpacity = 0.7;
constexpr double kTitleY = -172;

// Up to eight icons are kept but four are shown, so the shuffle in open() varies which ones
// appear.
constexpr std::size_t kMostIcons = 8;
constexpr std::size_t kShownIcons = 4;
constexpr double kIconStep = 106;
constexpr double kIconScale = 0.9;

struct Layout {
    std::string_view background;
    Point ok;
    Point cancel;
    Point firstIcon;
};

constexpr Layout kPortrait{"exitBg0004", {-150, 280}, {150, 280}, {-204, -313}};
constexpr Layout kLandscape{"exitBg0005", {-320, 0}, {320, 0}, {-203, 143}};

Ref<PopExit>& instance()
{
    static Ref<PopExit> dialog;
    return dialog;
}

// The buttons are lettered in Korean and English only.
const Frame& buttonFace(std::string_view stem)
{
    return Assets::getPlain().frame(std::string(stem) + (MainConfig::LANG == Lang::Ko ? "0000" : "0001"));
}

} // namespace

// The controls and the icons have separate parents, so that the first can be thrown away without
// losing the slots.
PopExit::PopExit() : controls_(add()), iconRow_(add())
{
    if (instance())
        throw std::logic_error("인스턴스 생성 오류");
    instance() = *this;
    setName("PopExit");
    setVisible(false);
    engine().resized.connect(*this, [this] {
        // A hidden dialog needs no update, since open() lays it out anyway.
        if (visible())
            layOut();
    });
}

// The dialog must have been constructed before, as nothing is created here.
PopExit& PopExit::getInstance()
{
    return *instance();
}

void PopExit::setMain(Main& main)
{
    main_ = main;
}

void PopExit::loadIcon(const std::vector<ExitIcon>& list)
{
    iconRow_.removeChildren();
    icons_.clear();
    for (std::size_t i = 0; i < std::min(list.size(), kMostIcons); ++i) {
        auto& slot = iconRow_.add<ExitIconSlot>(list[i]);
        slot.setScale(kIconScale);
        // Slots stay hidden until layOut() picks the first four.
        slot.setVisible(false);
        icons_.emplace_back(slot);
    }
}

void PopExit::init()
{
    if (visible())
        close();
    else
        open();
}

void PopExit::open()
{
    AdMgr::getInstance().showMediumAd(true);
    // Comes before layOut(), which places the icons in list order.
    QorUtil::shuffle(icons_);
    layOut();
    if (main_)
        main_->touchableGame(false);
    setVisible(true);
    SoundMgr::getInstance().playCSound(SoundMgr::C_WARN);
}

void PopExit::layOut()
{
    const Size screen = engine().screenSize();
    // A square screen counts as landscape.
    const Layout& layout = screen.width < screen.height ? kPortrait : kLandscape;
    setPosition(std::floor(screen.width / 2), std::floor(screen.height / 2));
    // A screen of 960 by 1600 gives 960 / 480, a scale of 2.
    setScale(std::min(screen.width, screen.height) / kShortSide);

    const Atlas& atlas = Assets::getPlain();
    controls_.removeChildren();
    controls_.place<Quad>({0, 0, Anchor::Centre}, kBackdrop.width, kBackdrop.height, kBlack, kBackdropOpacity);
    controls_.place<Image>({0, 0, Anchor::Centre}, atlas.frame(layout.background));
    controls_.place<Image>({0, kTitleY, Anchor::Centre}, langFrame(atlas, "exitTitle"));
    addButton(controls_, "exitOk", buttonFace("exitOk"), layout.ok).onTriggered(*this, [this] { exitFunc(); });
    addButton(controls_, "exitCancel", buttonFace("exitCancel"), layout.cancel).onTriggered(*this, [this] {
        SoundMgr::getInstance().playCSound(SoundMgr::C_CLICK);
        close();
    });

    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // In portrait the four shown icons stand at x -204, -98, 8 and 114.
        icons_[i]->setPosition(layout.firstIcon.x + kIconStep * static_cast<double>(i), layout.firstIcon.y);
        icons_[i]->setVisible(i < kShownIcons);
    }
}

void PopExit::close()
{
    controls_.removeChildren();
    AdMgr::getInstance().showMediumAd(false);
    if (main_)
        main_->touchableGame(true);
    setVisible(false);
}

void PopExit::exitFunc()
{
    device().desktop.quit();
}

} // namespace mirrowen
