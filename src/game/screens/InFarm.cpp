// InFarm: entering and leaving, the menu, the two modes and the fever.
#include "game/screens/InFarm.h"

#include "engine/display/Clip.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/PlusItemNum.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "game/objects/farm/FeverObj.h"
#include "game/objects/farm/RoomStatusObj.h"
#include "game/views/Views.h"

namespace mirrowen {

namespace {

constexpr int kPlacesBeforeFirstSize = 2; // a cage of three places has the picture of size 1
// Taken from the action button's spot, so that the menu buttons stay in line with it if it moves.
constexpr double kMenuY = spots::kCageAction.centre().y;
constexpr Placement kStatusPlace{12, 134};

constexpr double kSideFadeTime = 0.1;
constexpr double kDimTime = 0.3;
constexpr double kFeverDimness = 0.6;

SoundMgr::Music musicOf(std::string_view habitat)
{
    if (habitat == Const::AREA_LAND)
        return SoundMgr::BGM_LAND;
    if (habitat == Const::AREA_WOOD)
        return SoundMgr::BGM_WOOD;
    // Any habitat other than land, wood and water gets the house music.
    return habitat == Const::AREA_WATER ? SoundMgr::BGM_WATER : SoundMgr::BGM_HOUSE;
}

void fadeControl(Node& control, bool shown)
{
    // Touch changes at once while the fade still runs, so a control on its way out takes no more
    // taps. Alpha alone would not settle who gets the touch.
    control.setTouchable(shown);
    control.tween(kSideFadeTime).alpha(shown ? 1 : 0);
}

} // namespace

InFarm::InFarm(Game& game) : Screen(game)
{
    views().inFarm = *this;
}

void InFarm::initialize()
{
    auto& town = TownMgr::getInstance();
    town.nowTownData = town.nowFarm;
    // A pointer into the upgrade table, not a copy. It has to be set before ensureBuilt(), because
    // addBackground() reads the cage size through it.
    cageLevel_ = &TownMgr::getFarmUpgData()[town.nowFarm->lv()];
    FarmSpMgr::getInstance().destroy(); // two changes of screen may overtake each other
    releaseContents();
    ensureBuilt();

    SoundMgr::getInstance().stopAll();
    SoundMgr::getInstance().playMusic(musicOf(town.nowFarm->area()));
    // Needs scene_, which exists only once the contents are built.
    FarmSpMgr::getInstance().init(*this, *scene_);
    setStatusMode(ROOM_MODE);
    DataMgr::getInstance().updateTopInter();
    // Puts the cleaning tool back on the tray, since needObjType_ would otherwise keep the choice
    // of the last visit.
    showNeedObj(AnimalAni::NEED_CLEAN);
    if (DataMgr::getInstance().tutoFlag)
        game_.showTutorial("tuto_farm_1");
    setVisible(true);
}

void InFarm::disposeTemporarily()
{
    // The manager was given scene_, so it is taken down before the node is released, and the
    // atlases go last.
    FarmSpMgr::getInstance().destroy();
    releaseContents();
    bubbleSound_.reset();
    for (const std::string_view atlas : {"farm", "farm_bg", "addonF"})
        Assets::removeTextureAtlas(atlas);
}

// The order matters: the mask dims only the background, and the fever's overlay covers every control.
void InFarm::buildContents()
{
    addBackground();
    dimMask_ = add<Quad>(kStageWidth, kStageHeight, kBlack);
    // It covers the whole stage, so it must let touches through to the background even while it is
    // transparent.
    dimMask_->setTouchable(false);
    dimMask_->setAlpha(0);
    // Lies above the mask, so the animals stay bright during the fever, and below the controls
    // that are added next.
    scene_ = add();
    bubbles_ = Assets::addEmitter(*this, Particles::Bubble, "bubblePS0000");

    addMenu();
    addFeedButtons();
    addCareTools();
    addFeedBox();
    for (auto& plusItem : plusItems_)
        plusItem = add<PlusItemNum>(PlusItemNum::TYPE_FARM);
    roomStatus_ = place<RoomStatusObj>(kStatusPlace);
    fever_ = add<FeverObj>();
}

void InFarm::addBackground()
{
    const std::string& habitat = TownMgr::getInstance().nowFarm->area();
    // The picture's size follows from the places: a cage of five asks for size 5 - 2 = 3.
    const Atlas& atlas = *Assets::getFarmBg(habitat, cageLevel_->animalCnt - kPlacesBeforeFirstSize);
    auto& background = add<Image>(atlas.frame("bg0000"));
    background.setName("cageBackground");
    background.onTouch(*this, [](const TouchEvent& event) {
        // A touch on bare ground passes an empty reference, which clears the selection.
        if (event.began())
            AnimalMgr::getInstance().selectFarmAnimal({});
    });

    // On the floor, so that it hides no coin.
    const Point tray = spots::kCageToolCentre;
    // A child of the background, so the scene is drawn over it and the fever dims it too.
    background.place<Image>({tray.x, tray.y, Anchor::Centre}, Assets::getFarm().frame("toolTray0000"));
}

void InFarm::addMenu()
{
    const Atlas& atlas = Assets::getFarm();
    place<Image>({0, kStageHeight, Anchor::BottomLeft}, atlas.frame("menuShelf0000"));

    addClickButton(*this, "backButton", atlas.frame("backBtn0000"), spots::kCageBack.centre())
        .onTriggered(*this, [this] { goBack(); });
    addMenuButton("animalBtn", "animalButton", {76, kMenuY}, Const::INFO_ANIMAL);
    addMenuButton("itemBtn", "itemButton", {178, kMenuY}, Const::INFO_ITEM);
    addMenuButton("shopBtn", "shopButton", {280, kMenuY}, Const::SHOP_ANIMAL);
}

void InFarm::addMenuButton(std::string_view stem, std::string name, Point centre, std::string_view popup)
{
    // The handler keeps a view of popup, not a copy of the text, so callers must pass a string
    // that outlives the button, such as the constants in Const.
    addClickButton(*this, std::move(name), langFrame(Assets::getFarm(), stem), centre)
        .onTriggered(*this, [this, popup] { game_.showCustomPopup(popup); });
}

void InFarm::goBack()
{
    // Undoes what initialize() set. nowFarm is left as it is.
    TownMgr::getInstance().nowTownData.reset();
    game_.changeScreen(ScreenKey::kFarm, ScreenKey::kTown);
}

void InFarm::setStatusMode(StatusMode mode)
{
    if (!built())
        return;
    roomStatus_->setStatusMode(mode);
    if (mode == ROOM_MODE) {
        // No animal is meant here, so the button is greyed and shows no cost.
        showFeedButton(nullptr);
        setLowMenu(Side::Care);
        return;
    }

    if (const auto selected = AnimalMgr::getInstance().getSelectedAnimal()) {
        const AnimalPtr animal = selected->getAnimalData();
        showFeedButton(animal.get());
        // A fully grown animal needs no feed, so the lower menu keeps the side that it had. Coming
        // from room mode, the care tools stay out.
        if (animal->lv() >= AnimalRules::maxLevel(animal->gradeNum))
            return;
    }
    // Also reached with nothing selected. The feed box then appears, while the feed button keeps
    // its last state.
    setLowMenu(Side::Feed);
}

void InFarm::setLowMenu(Side side)
{
    // The tool and the feed box rest on the same spot, so one must be untouchable whenever the
    // other is in use.
    fadeControl(*careSide_, side == Side::Care);
    fadeControl(*feedBox_, side == Side::Feed);
    AnimalMgr::getInstance().showMyAnimalLevel(side == Side::Feed);
    // The levels and the box's fill may have changed while they were hidden, so both are refreshed
    // on showing.
    if (side == Side::Feed) {
        AnimalMgr::getInstance().updateMyAnimalLevel();
        updateStageFeed();
    }
}

void InFarm::updateRoomStatus()
{
    if (built())
        roomStatus_->update();
}

void InFarm::showPlusItem(int iconFrame, std::int64_t value, Point at)
{
    if (!built())
        return;
    // The five labels are used in turn, so quick gains can overlap. The sixth call has index 5 % 5
    // = 0 and takes the first label again, even if it is still showing.
    plusItems_[plusItemIdx_++ % plusItems_.size()]->setData(iconFrame, value, at.x, at.y);
    playSound(Sounds::SOUND_COIN_MAKE);
}

void InFarm::startFever()
{
    // Needs built contents, as there is no check here. endFever() has to follow, since it alone
    // brings back the status display and lifts the mask.
    fever_->init();
    roomStatus_->setVisible(false); // the lights hang in its place
    dimMask_->tween(kDimTime).alpha(kFeverDimness);
    SoundMgr::getInstance().playFever();
    playSound(Sounds::SOUND_FEVER);
}

void InFarm::endFever()
{
    fever_->destroy();
    roomStatus_->setVisible(true);
    // The tween starts from the mask's present alpha, so a fever that ends early also fades out
    // smoothly.
    dimMask_->tween(kDimTime).alpha(0);
    FarmSpMgr::getInstance().endFeverAngel();
    SoundMgr::getInstance().endFever();
}

} // namespace mirrowen
