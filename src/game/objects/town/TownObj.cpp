#include "game/objects/town/TownObj.h"

#include "engine/display/Quad.h"
#include "engine/skeleton/AnimationClock.h"
#include "engine/skeleton/Armature.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Hosts.h"
#include "game/objects/AnimalImg.h"
#include "game/objects/town/BuildingLook.h"
#include "game/objects/town/TownMapSp.h"
#include "game/util/LoadImage.h"

namespace mirrowen {

namespace {

constexpr Placement kParkSign{-40, -80};
constexpr Placement kBubble{0, -60};
constexpr Placement kInBubble{-2, -45, Anchor::Centre};
constexpr Placement kCentred{0, 0, Anchor::Centre};
constexpr std::array<Placement, 3> kAnimalPlaces{{{-30, 0}, {30, 0}, {0, 20}}};
constexpr Rect kTouchArea{-75, -45, 150, 90};
constexpr Rect kParkTouchArea{-75, -90, 150, 120};
constexpr double kLockScale = 0.8;

constexpr double kPopInScale = 0.2;
constexpr double kPopInTime = 0.3;
constexpr double kPulseTime = 0.5;

void pulse(Node& node)
{
    node.setBrightness(1);
    node.tween(kPulseTime).brightness(0);
}

int decoIcon(std::string_view area)
{
    if (area == Const::AREA_RUBY_DECO)
        return Const::TOWN_POP_RUBY;
    return area == Const::AREA_FEED_DECO ? Const::TOWN_POP_FEED : Const::TOWN_POP_GOLD;
}

} // namespace

TownObj::TownObj(TownMapSp& map, TownPtr plot) : townData_(std::move(plot)), aniObj_(map.makeAni(townData_))
{
    AnimationClock::shared().add(*aniObj_);
    if (!townData_) {
        aniObj_->stopAt(BuildingLook::kClosedPose);
        return;
    }
    setName(fmt::format("plot{}{}", type(), townData_->type_idx));

    const bool isPark = type() == Const::TOWN_PARK;
    if (isPark)
        place<Image>(kParkSign, langFrame(Assets::getTown(), "parkSign")).setTouchable(false);
    buildBubble();
    for (std::size_t i = 0; i < vAnimalImg_.size(); ++i)
        vAnimalImg_[i] = place<AnimalImg>(kAnimalPlaces[i], AnimalImg::SIZE_S);
    buildMarks();

    const Rect area = isPark ? kParkTouchArea : kTouchArea;
    touchQuad_ = place<Quad>({area.x, area.y}, area.width, area.height, kWhite, 0);
}

void TownObj::buildBubble()
{
    const Atlas& atlas = Assets::getTown();
    popup_ = place(kBubble);
    popup_->setName("bubble");
    popup_->place<Image>({0, 0, Anchor::Bottom}, atlas.frame("bubble0000"));
    popIcon_ = popup_->place<Image>(kInBubble, atlas.frame("popIcon", popIconFrm_));
    popIcon_->setTouchable(false);
    thumb_ = popup_->place<LoadImage>(kInBubble, atlas.frame("tempPhoto0000"));
    thumb_->setTouchable(false);
}

void TownObj::buildMarks()
{
    const Atlas& atlas = Assets::getTown();
    selectBtn_ = place<Image>(kCentred, langFrame(atlas, "selectMark"));
    selectBtn_->setName("selectMark");
    changeBtn_ = place<Image>(kCentred, langFrame(atlas, "changeMark"));
    changeBtn_->setName("changeMark");
    lockMark_ = place<Image>(kCentred, atlas.frame("millLock0000"));
    lockMark_->setScale(kLockScale);
}

const std::string& TownObj::type() const
{
    return townData_->type;
}

void TownObj::moveTo(Point mapPoint)
{
    setPosition(mapPoint);
    aniObj_->setPosition(mapPoint);
}

void TownObj::init(bool brighten, bool visited)
{
    for (const Ref<Node>& part : {lockMark_, popup_, selectBtn_, changeBtn_})
        part->setVisible(false);
    for (const auto& picture : vAnimalImg_)
        picture->setVisible(false);

    const int townLv = visited ? FriMgr::getInstance().townLv() : DataMgr::getInstance().townLv();
    const bool isMill = type() == Const::TOWN_FEED;
    if (townData_->tidx <= TownMgr::getTownExNum(townLv)) {
        showBuilding();
        if (type() == Const::TOWN_FARM)
            showResidents(visited);
        lockMark_->setVisible(isMill && townData_->type_idx == 1 && townLv < TownMgr::TOWN_EX_FEED);
    } else if (!isMill) {
        aniObj_->stopAt(BuildingLook::kClosedPose);
    }

    if (brighten) {
        pulse(*this);
        pulse(*aniObj_);
    }
}

void TownObj::showBuilding()
{
    const BuildingLook look = BuildingLook::of(*townData_);
    if (look.plays())
        aniObj_->play(look.animation);
    else if (!look.animation.empty())
        aniObj_->stopAt(look.animation);
}

void TownObj::showResidents(bool visited)
{
    const AnimalList animals = visited ? FriMgr::getInstance().getFarmAnimalData(townData_->idx)
                                       : AnimalMgr::getInstance().getFarmAnimalData(townData_->idx);
    if (visited)
        showVisitorBubble(static_cast<int>(animals.size()));
    for (std::size_t i = 0; i < std::min(animals.size(), vAnimalImg_.size()); ++i) {
        vAnimalImg_[i]->init(animals[i], visited ? AnimalImg::Keeper::Friend : AnimalImg::Keeper::Player);
        vAnimalImg_[i]->initAni();
    }
}

void TownObj::showVisitorBubble(int animalCount)
{
    if (const auto icon = FriMgr::getInstance().chkFriPop(animalCount, townData_->help))
        showPopup(*icon);
    else if (townData_->heartWaits())
        showPopup(Const::TOWN_POP_THUMB);
}

bool TownObj::update(bool showBubble)
{
    if (!showBubble) {
        popup_->setVisible(false);
        return false;
    }
    const std::optional<int> icon = rewardIcon();
    if (!icon || popup_->visible())
        return false;

    showPopup(*icon);
    popup_->setScale(kPopInScale);
    popup_->tween(kPopInTime).scale(1).ease(Ease::BackOut);
    if (type() == Const::TOWN_FEED)
        playSound(Sounds::SOUND_POP_OPEN);
    return true;
}

std::optional<int> TownObj::rewardIcon() const
{
    if (type() == Const::TOWN_FEED)
        return Const::TOWN_POP_FEED;
    if (type() == Const::TOWN_FARM)
        return townData_->heartWaits() ? Const::TOWN_POP_THUMB : Const::TOWN_POP_GOLD;
    if (type() == Const::TOWN_DECO)
        return decoIcon(townData_->area());
    if (type() == Const::TOWN_PARK)
        return Const::TOWN_POP_BOX;
    return std::nullopt;
}

void TownObj::showPopup(int icon)
{
    popIconFrm_ = icon;
    popIcon_->setFrame(Assets::getTown().frame("popIcon", icon));
    thumb_->setVisible(icon == Const::TOWN_POP_THUMB);
    if (thumb_->visible())
        loadThumb(townData_->help);
    popup_->setVisible(true);
}

void TownObj::loadThumb(std::string_view custno)
{
    thumb_->showPlaceholder();
    if (const auto url = hosts().profilePhotoUrl(custno))
        thumb_->load(*url);
}

void TownObj::playAni(bool playing)
{
    if (!playing)
        aniObj_->stop();
    else if (!aniObj_->playing())
        aniObj_->play(BuildingLook::kWorking);
}

void TownObj::setMoveMode(InTownView::MoveMode mode)
{
    const TownMgr& town = TownMgr::getInstance();
    if (!town.isTownEx(townData_->tidx))
        return;
    selectBtn_->setVisible(mode == InTownView::MOVE_SELECT);
    changeBtn_->setVisible(mode == InTownView::MOVE_CHANGE && town.selectTown != townData_);
}

void TownObj::enterHandler()
{
    for (const auto& picture : vAnimalImg_)
        if (picture->visible())
            picture->enterHandler();
}

bool TownObj::chkHitPopup(Point stagePoint) const
{
    return popup_->visible() && popup_->stageBounds().contains(stagePoint);
}

bool TownObj::chkHitTown(Point stagePoint) const
{
    return touchQuad_->stageBounds().contains(stagePoint);
}

} // namespace mirrowen
