#include "game/objects/town/MenuObj.h"

#include "engine/display/Button.h"
#include "engine/display/Clip.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InTown.h"

namespace mirrowen {

namespace {

constexpr double PARK_X = 127;
constexpr double CONTEST_X = 210;
constexpr double FEED_X = 292;
constexpr double FARM_MOVE_Y = 456;
constexpr double COLLECT_Y = 540;
constexpr double ANIMAL_Y = spots::kMenuAnimals.y;

// The bottom row steps down a little towards the left.
constexpr double PARK_Y = 707;
constexpr double CONTEST_Y = 704;
constexpr double FEED_Y = 701;
constexpr double kColumnX = spots::kMenuAnimals.x;
constexpr double kFoldedX = spots::kMenuButton.x;
constexpr Point kColumnFolded{kColumnX, spots::kMenuButton.y};

constexpr Placement kShopButton{14, 702};
constexpr Placement kFreeMark{66, 4, Anchor::Centre}; // on the shop button
constexpr double kFreeMarkRate = 30;
constexpr double kSlideTime = 0.1;

} // namespace

MenuObj::MenuObj(Game& game, InTown& inTown) : game_(game), inTown_(inTown)
{
    addEntries();
    addShopButton();

    auto& menuBtn =
        place<Button>({spots::kMenuButton.x, spots::kMenuButton.y}, langFrame(Assets::getTown(), "menuBtn"));
    menuBtn.setName("menuButton");
    menuBtn.onTriggered(*this, [this] { clickMenu(); });
}

void MenuObj::addEntries()
{
    addEntry("parkButton", "parkBtn", {kFoldedX, PARK_Y}, {PARK_X, PARK_Y}, [this] { open(Const::POPUP_PARK); });
    addEntry("contestButton", "contestBtn", {kFoldedX, CONTEST_Y}, {CONTEST_X, CONTEST_Y},
             [this] { open(Const::POPUP_CONTEST); });
    addEntry("millButton", "feedBtn", {kFoldedX, FEED_Y}, {FEED_X, FEED_Y}, [this] {
        if (const TownList& mills = TownMgr::getInstance().getFeedData(); !mills.empty())
            open(Const::POPUP_TOWN, mills.front());
    });

    addEntry("moveButton", "farmMoveBtn", kColumnFolded, {kColumnX, FARM_MOVE_Y}, [this] {
        hide();
        inTown_.clickMoveMode();
        playSound(Sounds::SOUND_CLICK);
    });
    addEntry("collectionButton", "collectBtn", kColumnFolded, {kColumnX, COLLECT_Y},
             [this] { open(Const::POPUP_COLLECT); });
    addEntry("animalsButton", "animalBtn", kColumnFolded, {kColumnX, ANIMAL_Y}, [this] { open(Const::INFO_ANIMAL); });
}

void MenuObj::addEntry(std::string name, std::string_view stem, Point folded, Point unfolded,
                       std::function<void()> action)
{
    auto& button = add<Button>(langFrame(Assets::getTown(), stem));
    button.setName(std::move(name));
    button.onTriggered(*this, [this, action = std::move(action)] {
        if (entriesReact_)
            action();
    });
    entries_.push_back({button, folded, unfolded});
}

void MenuObj::addShopButton()
{
    const Atlas& atlas = Assets::getTown();
    auto& shopBtn = place<Button>(kShopButton, langFrame(atlas, "shopBtn"));
    shopBtn.setName("shopButton");
    shopBtn.onTriggered(*this, [this] { open(Const::SHOP_ANIMAL); });

    shopFreeMark_ = shopBtn.place<Clip>(kFreeMark, atlas.frames("shopFreeMark"), kFreeMarkRate);
    shopFreeMark_->setName("shopFreeMark");
    shopFreeMark_->setTouchable(false);
    shopFreeMark_->setVisible(false);
}

void MenuObj::init()
{
    shopFreeMark_->loop();
    hide();
}

void MenuObj::updateFreeMark()
{
    const DataMgr& player = DataMgr::getInstance();
    const FreeMgr& timers = FreeMgr::getInstance();
    const bool hasCoupon = std::max({player.free_a_g1, player.free_a_g2, player.free_a_r1, player.free_i_g1,
                                     player.free_i_g2, player.free_i_r1}) > 0;
    shopFreeMark_->setVisible(hasCoupon || timers.isAnmaiFreeDraw() || timers.isItemFreeDraw());
}

void MenuObj::clickMenu()
{
    if (!menuReacts_)
        return;
    menuReacts_ = false;
    playSound(openF_ ? Sounds::SOUND_LEFT : Sounds::SOUND_RIGHT);
    slide(!openF_, true);
}

void MenuObj::open(std::string_view popupKey, const PopupArg& arg)
{
    hide();
    inTown_.hideMoveMode();
    playSound(Sounds::SOUND_CLICK);
    game_.showCustomPopup(popupKey, arg);
}

void MenuObj::slide(bool unfold, bool animate)
{
    openF_ = unfold;
    for (const Entry& entry : entries_) {
        const Point to = unfold ? entry.unfolded : entry.folded;
        entry.button->cancelTweens();
        if (animate)
            entry.button->tween(kSlideTime).position(to).ease(Ease::CircOut);
        else
            entry.button->setPosition(to);
        if (unfold)
            entry.button->setVisible(true);
    }

    slideEnd_.cancel();
    if (animate)
        slideEnd_ = after(kSlideTime, [this] { endSlide(); });
    else
        endSlide();
}

void MenuObj::endSlide()
{
    for (const Entry& entry : entries_)
        entry.button->setVisible(openF_);
    entriesReact_ = openF_;
    menuReacts_ = true;
}

} // namespace mirrowen
