/*
 * Plays a script of steps. buildContents() collects it from the chapters, init() finds a step by
 * key, and enter() hands the step's ask to the matching await(), which sets up listeners owned by
 * waiting_. A satisfied listener calls complete(), which runs the step's action and moves on at
 * once, after a pause, or when a cue arrives. enter(), complete() and hide() all go through
 * stopWaiting(), so listeners and pointers do not outlive their step. step_ and some callbacks
 * refer into script_, which must therefore not change once steps are playing.
 */
#include "game/ui/TutorialSp.h"

#include "engine/display/Button.h"
#include "engine/display/Quad.h"
#include "game/custom/TutorialSpots.h"
#include "game/main/Assets.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/ArrowObj.h"
#include "game/objects/ani/AnimalAni.h"
#include "game/ui/tutorial/DragTrail.h"
#include "game/ui/tutorial/Spotlight.h"
#include "game/ui/tutorial/TouchPrompt.h"
#include "platform/Device.h"

#include <numbers>

namespace mirrowen {

using namespace tutorial;

namespace {

// How far the pointer is turned to come from that side.
double turnFrom(From side)
{
    constexpr double kLean = 8 * std::numbers::pi / 180; // any further and its picture leaves the stage at the left
    switch (side) {
    case From::Above: return 0;
    case From::Right: return std::numbers::pi / 2;
    case From::Below: return std::numbers::pi;
    case From::BelowLeft: return std::numbers::pi + kLean;
    }
    return 0;
}

constexpr Rect kToolArea = Rect{spots::kCageToolCentre.x, spots::kCageToolCentre.y}.grown(spots::kCageToolHeight / 2);

// With room for the bubble over its head.
Rect surroundingsOf(const AnimalAni& animal)
{
    // Measured from the animal's own point: at (300, 400) this spans 230 to 370 across and 230 to
    // 420 down.
    return {animal.x() - 70, animal.y() - 170, 140, 190};
}

Point middleOf(const AnimalAni& animal)
{
    return animal.position() + Point{0, -40};
}

const Touch* liftedFinger(const TouchEvent& event)
{
    // A touch that the system cancelled also ends, but must not count as a tap.
    const Touch* touch = event.ended();
    return touch && !touch->cancelled ? touch : nullptr;
}

} // namespace

void TutorialSp::buildContents()
{
    // Added first and so beneath the rest, which leaves btn_ the first claim on touches over the
    // spot.
    qd_ = add<Quad>(kStageWidth, kStageHeight, kBlack, 0);
    spotlight_ = add<Spotlight>();
    trail_ = add<DragTrail>();
    prompt_ = add<TouchPrompt>();
    btn_ = add<Button>(Assets::getCommon().frame("touchSpot0000"));
    btn_->setName("tutorialSpot");
    arrow_ = add<ArrowObj>();
    arrow_->setName("tutorialPointer");
    ConnectMgr::getInstance().tutorialEnded.connect(*this, [this] { openTownIfFinished(); });

    // The order of these calls is the order of play, since complete() simply takes the next
    // element, across chapter ends too.
    writeWelcomeAndShop();
    writeManagement();
    writeForestCage();
    writeFeedMill();
    writeCare();
    writeFeeding();
    writeEvolution();
    writePark();
    writeContest();
    writeSeaCage();
    writeFarewell();
}

void TutorialSp::chapter(std::initializer_list<Step> steps)
{
    script_.insert(script_.end(), steps);
}

void TutorialSp::init(std::string_view step)
{
    // Handled before ensureBuilt(), so a stray cue neither builds the layer nor moves a step that
    // waits for something else.
    if (step == "next") {
        if (step_ && step_->next == Next(Cue::Reveal))
            enter(*std::next(step_));
        return;
    }
    ensureBuilt();
    // A key that is not in the script is ignored, and the present step carries on.
    if (const auto found = std::ranges::find(script_, step, &Step::key); found != script_.end())
        enter(*found);
}

void TutorialSp::hide()
{
    // stopWaiting() uses children that exist only after building.
    if (!built())
        return;
    stopWaiting();
    // Otherwise a pause still running would enter the following step and show the layer again.
    // step_ is kept, so getType() still answers.
    delays_.releaseOwned();
    setVisible(false);
}

void TutorialSp::enter(const Step& step)
{
    stopWaiting();
    step_ = &step;
    setVisible(true);
    qd_->setTouchable(true);
    showTip(step);
    // Runs before the ask is read, so it can still supply the animal that the ask points to.
    if (step.begin)
        step.begin();
    std::visit([this](const auto& ask) { await(ask); }, step.ask);
}

void TutorialSp::showTip(const Step& step)
{
    if (step.tip == Tip::Clear)
        game_.hideTopMsg();
    else if (step.tip != Tip::Keep)
        game_.showTopMsg(step.key, step.tip == Tip::Drop);
}

void TutorialSp::await(const Nothing&)
{
    complete();
}

void TutorialSp::await(const Spot& spot)
{
    btn_->setPosition(spot.area.x, spot.area.y);
    btn_->setSize(spot.area.width, spot.area.height);
    btn_->setVisible(true);
    // A repeating spot runs the action at each tap and never completes by itself; it lasts until
    // another step is entered or the layer is hidden.
    if (spot.repeats)
        btn_->onTriggered(waiting_, step_->act);
    else
        btn_->onTriggered(waiting_, [this] { complete(); });

    if (spot.pointer)
        pointAt(*spot.pointer, spot.from);
    if (spot.spotlight)
        spotlight_->shineOn([area = spot.area] { return area; });
    if (spot.chime)
        playSound(Sounds::SOUND_ARROW);
}

void TutorialSp::await(const AnyTouch& touch)
{
    prompt_->show(touch.withGuide, touch.promptY);
    qd_->onTouch(waiting_, [this](const TouchEvent& event) {
        if (liftedFinger(event))
            complete();
    });
}

void TutorialSp::await(const AnimalTouch& touch)
{
    const Ref<AnimalAni> animal = *touch.animal;
    animal->holdStill(true);
    animal->getBoxArrow()->init();
    spotlight_->shineOn([animal] { return surroundingsOf(*animal); });
    qd_->onTouch(waiting_, [this, animal](const TouchEvent& event) {
        const Touch* lifted = liftedFinger(event);
        if (lifted && animal->chkHit(lifted->position.x, lifted->position.y))
            complete();
    });
}

void TutorialSp::await(const Drag& drag)
{
    const Ref<AnimalAni> animal = *drag.animal;
    animal->holdStill(true);
    animal->getBoxArrow()->init();
    pointAt({kToolArea.centre().x, kToolArea.y}, From::Above);
    spotlight_->shineOn([animal] { return surroundingsOf(*animal).united(kToolArea); });
    trail_->lead(kToolArea.centre(), [animal] { return middleOf(*animal); });
    // Holding the drag by reference relies on the step staying where it is in script_. No listener
    // here calls complete(), so the step lasts until something else, such as init(), moves on.
    qd_->onTouch(waiting_, [this, &drag](const TouchEvent& event) {
        for (const Touch& touch : event.touches())
            forwardDrag(drag, touch);
    });
}

// A touch is tested only where it begins, so that no finger is too quick for the thing that it drags.
void TutorialSp::forwardDrag(const Drag& drag, const Touch& touch)
{
    // The first finger to grab is the only one followed until it lifts. With none held, the
    // comparison below turns every touch away.
    if (!draggingFinger_ && touch.phase == TouchPhase::Began && drag.grabs(touch))
        draggingFinger_ = touch.id;
    if (draggingFinger_ != touch.id)
        return;
    // Cleared before forwarding, because the release may bring in another step; the release itself
    // is still passed on.
    if (touch.phase == TouchPhase::Ended)
        draggingFinger_.reset();
    drag.forward(touch);
}

void TutorialSp::pointAt(Point tip, From side)
{
    arrow_->setRotation(turnFrom(side));
    arrow_->setPosition(tip);
    arrow_->init();
}

void TutorialSp::complete()
{
    const Step& step = *step_; // its action may already bring the cue for the next
    // Comes before the action: if that enters a new step, a later call would strip the new step's
    // listeners.
    stopWaiting();
    if (step.endsTip)
        game_.hideTopMsg();
    if (!step.sound.empty())
        playSound(step.sound);
    if (step.act)
        step.act();

    // Anything but a number is a cue, and the layer then waits for init().
    const double* pause = std::get_if<double>(&step.next);
    if (!pause)
        return;
    // Needs a step after this one, so the script's last step must not carry a pause.
    const Step& following = *std::next(&step);
    if (*pause == kAtOnce)
        enter(following);
    else
        delayedCall(delays_, *pause, [this, &following] { enter(following); });
}

void TutorialSp::stopWaiting()
{
    waiting_.releaseOwned();
    draggingFinger_.reset();
    btn_->setVisible(false);
    arrow_->destroy();
    spotlight_->fadeOut();
    trail_->stop();
    prompt_->hide();
    // Either may still be empty, before the script has brought that animal in.
    for (const Ref<AnimalAni>& animal : {animalA_, animalB_})
        if (animal) {
            animal->getBoxArrow()->destroy();
            animal->holdStill(false);
        }
}

} // namespace mirrowen
