/*
 * Builds the drawer once, with a tab, a background and a picture, level and label for each care
 * object. updateFarmOp fills in a cage's levels and snaps the drawer shut, while the tab's toggle
 * slides it between its two x positions. Both go through setOpen, which keeps the flag and the
 * tab's arrow in step but leaves the position to its caller.
 */
#include "game/objects/town/CarePanel.h"

#include "engine/display/Clip.h"
#include "game/gameManager/tables/FarmUpgData.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

namespace {

struct CareObject {
    std::string_view pictures;
    std::string_view label;
    int FarmUpgData::*level;
};

// The order here is the order on the drawer. The loops run over objects_ and index this table, so
// the two must have the same length.
constexpr CareObject kObjects[] = {
    {"towelObj", "towelTxt", &FarmUpgData::towelLv},
    {"drugObj", "drugTxt", &FarmUpgData::drugLv},
    {"goldToyObj", "goldToyTxt", &FarmUpgData::goldToyLv},
    {"feedToyObj", "feedToyTxt", &FarmUpgData::feedToyLv},
};

constexpr Point kTabCentre{20, 53};
constexpr double kDrawerX = 38;
constexpr double kFirstObjectX = kDrawerX + 51.5;
constexpr double kObjectPitch = 80;
constexpr double kPictureY = 46;
constexpr double kLabelY = 84;
constexpr Point kLevelOffset{27, 28};
constexpr double kSlideTime = 0.3;

} // namespace

CarePanel::CarePanel()
{
    const Atlas& town = Assets::getTown();
    farmOpBtn_ = addButton(*this, "carePanelTab", town.frame("arrowS0000"), kTabCentre);
    farmOpBtn_->setScaleWhenDown(1);
    farmOpBtn_->onTriggered(*this, [this] { toggle(); });
    place<Image>({kDrawerX, 0}, town.frame("townOpBg0000"));

    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // The centres fall at 89.5, 169.5, 249.5 and 329.5.
        const double x = kFirstObjectX + kObjectPitch * static_cast<double>(i);
        objects_[i].picture = place<Clip>({x, kPictureY, Anchor::Centre}, town.frames(kObjects[i].pictures));
        objects_[i].level = place<NumObj>({x + kLevelOffset.x, kLevelOffset.y, Anchor::Centre}, 1, NumObj::TWS);
        place<Image>({x, kLabelY, Anchor::Centre}, langFrame(town, kObjects[i].label));
    }
}

void CarePanel::updateFarmOp(const FarmUpgData& level)
{
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const int objectLevel = level.*kObjects[i].level;
        // Levels start at 1 and frames at 0.
        objects_[i].picture->setCurrentFrame(objectLevel - 1);
        objects_[i].level->setNum(objectLevel);
    }
    setOpen(false);
    // A slide still running would otherwise pull the drawer away from the position set next.
    cancelTweens();
    setX(OP_RIGHT_X);
}

void CarePanel::toggle()
{
    // Flips the flag first; the slide and the sound below read the new state.
    setOpen(!farmOpLeft_);
    tween(kSlideTime).x(farmOpLeft_ ? OP_LEFT_X : OP_RIGHT_X).ease(Ease::CircOut);
    playSound(farmOpLeft_ ? Sounds::SOUND_RIGHT : Sounds::SOUND_LEFT);
}

void CarePanel::setOpen(bool open)
{
    farmOpLeft_ = open;
    farmOpBtn_->setFrame(Assets::getTown().frame("arrowS", open ? 1 : 0));
}

} // namespace mirrowen
