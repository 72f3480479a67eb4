// InFarm: choosing a care tool and bringing it to an animal.
#include "engine/display/Clip.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/screens/InFarm.h"
#include "platform/Audio.h"

namespace mirrowen {

namespace {

constexpr Point kNextToolCentre = spots::kCageNextTool.centre();
// The mirror image of the next arrow: if that one stands 60 from the right edge, this one stands
// 60 from the left.
constexpr Point kPreviousToolCentre{kStageWidth - kNextToolCentre.x, kNextToolCentre.y};
constexpr double kBubbleTime = 0.3;

} // namespace

void InFarm::addCareTools()
{
    const Atlas& atlas = Assets::getFarm();
    careSide_ = add();
    addButton(*careSide_, "previousToolButton", atlas.frame("arrowL0000"), kPreviousToolCentre)
        .onTriggered(*this, [this] { changeNeedObj(-1); });
    addButton(*careSide_, "nextToolButton", atlas.frame("arrowR0000"), kNextToolCentre).onTriggered(*this, [this] {
        changeNeedObj(1);
    });

    needObj_ = addDraggable("stageItem", "careTool");
    // Moves the tool from the screen, where addDraggable() put it, into careSide_, so that one
    // fade hides it with the arrows. Touch positions are given to it unconverted, so careSide_
    // must keep its place.
    careSide_->addChild(*needObj_);
    needObj_->onTouch(*this, [this](const TouchEvent& event) { needTouchAct(event.touches().front()); });
}

Clip& InFarm::addDraggable(std::string_view frames, std::string name)
{
    const Point home = spots::kCageToolCentre;
    auto& draggable = place<Clip>({home.x, home.y, Anchor::Centre}, Assets::getFarm().frames(frames));
    draggable.setName(std::move(name));
    return draggable;
}

// A quick finger is already beyond the thing that it drags, but was on it a moment ago.
bool InFarm::holds(const Ref<Clip>& draggable, const Touch& touch)
{
    if (!draggable)
        return false;
    const Rect area = draggable->stageBounds();
    // The previous position counts only after the first phase, as a touch that has just begun was
    // not dragging anything.
    return area.contains(touch.position) || (touch.phase != TouchPhase::Began && area.contains(touch.previous));
}

void InFarm::changeNeedObj(int direction)
{
    if (!built())
        return;
    playSound(Sounds::SOUND_WEAK_CLICK);
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative. With five tools, 0 would go to (0 + 4) % 5 = 4.
    const int step = direction == 1 ? 1 : AnimalAni::kNeedCount - 1;
    showNeedObj(static_cast<AnimalAni::Need>((needObjType_ + step) % AnimalAni::kNeedCount));
}

void InFarm::showNeedObj(AnimalAni::Need tool)
{
    needObjType_ = tool;
    // The picture depends on the cage's level as well as on the tool.
    needObj_->setCurrentFrame(AnimalAni::toolFrame(tool, *cageLevel_));
    // Also brings home a tool that is changed in the middle of a drag.
    needObj_->setPosition(spots::kCageToolCentre);
}

bool InFarm::chkHitNeedObj(const Touch& touch) const
{
    return holds(needObj_, touch);
}

void InFarm::needTouchAct(const Touch& touch)
{
    if (!built())
        return;
    const Point at = touch.position;
    if (touch.phase == TouchPhase::Began) {
        const bool toy = needObjType_ == AnimalAni::NEED_GOLD_TOY || needObjType_ == AnimalAni::NEED_FEED_TOY;
        playSound(toy ? Sounds::SOUND_TOY : Sounds::SOUND_WEAK_CLICK);
    } else if (touch.phase == TouchPhase::Moved) {
        needObj_->setPosition(at);
        // Cleaning shows its effect all along the drag. Whether the animal was served is still
        // decided on letting go, as for the other tools.
        if (needObjType_ == AnimalAni::NEED_CLEAN)
            rub(at);
    } else if (touch.phase == TouchPhase::Ended) {
        // A cancelled touch serves nothing, but the tool goes back to the tray either way.
        const bool served = !touch.cancelled && AnimalMgr::getInstance().chkHitNeedObj(at.x, at.y, needObjType_);
        if (served && DataMgr::getInstance().tutoFlag)
            game_.showTutorial("tuto_farm_3_2");
        needObj_->setPosition(spots::kCageToolCentre);
    }
}

void InFarm::rub(Point at)
{
    if (!AnimalMgr::getInstance().chkHitClean(at.x, at.y) || !bubbles_)
        return;
    bubbles_->setSource(at);
    // Every move over a spot to clean starts the short burst again, so the bubbles last as long as
    // the rubbing and fade soon after it.
    bubbles_->start(kBubbleTime);
    // Moves come far faster than the sound ends, so a new one waits until the last is over instead
    // of piling up.
    if (!bubbleSound_ || !bubbleSound_->playing())
        bubbleSound_ = SoundMgr::getInstance().playSound(Sounds::SOUND_BUBBLE);
}

} // namespace mirrowen
