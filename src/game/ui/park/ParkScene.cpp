/*
 * Shows the park in one of three states: free, walking or finished. Each state begins with
 * showCourse, which sets the scenery and its speed and hides the bubble, and then puts up or
 * removes the animal. scroll moves the scenery by that speed at each call, while the animal stays
 * at ANIMAL_X once its entrance is over.
 */
#include "game/ui/park/ParkScene.h"

#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "game/custom/TutorialSpots.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Panel.h"
#include "game/objects/ani/ParkAnimalAni.h"

namespace mirrowen {

namespace {

constexpr Rect kWindow{0, 0, ParkScene::BG_WIDTH, spots::kParkScene.height};
constexpr Rect kBorder = kWindow.grown(5);
constexpr Size kBorderCorner{20, 20};
constexpr double kTouchWidth = 260;

constexpr double kWalkSpeed = 1; // units a frame
constexpr double kEntranceDistance = 250;
constexpr double kEntranceTime = 1;

constexpr double kBubbleY = 44;
constexpr double kBubbleStartScale = 0.3;
constexpr double kBubblePopTime = 0.2;

} // namespace

ParkScene::ParkScene() : window_(add())
{
    const Atlas& atlas = Assets::getPopup1();
    window_.setClipRect(kWindow);
    // The second copy starts one width to the left, so that scroll can move both to the right
    // without a gap.
    scenery_ = {window_.add<Clip>(atlas.frames("parkBg")), window_.place<Clip>({-BG_WIDTH, 0}, atlas.frames("parkBg"))};
    place<Panel>({kBorder.x, kBorder.y}, atlas.frame("parkLine0000"), kBorderCorner, kBorder.width, kBorder.height);
    bubble_ = place<Clip>({ANIMAL_X, kBubbleY, Anchor::Bottom}, atlas.frames("parkAnimalPop"));

    auto& touchArea = place<Quad>({BG_WIDTH / 2, 0, Anchor::Top}, kTouchWidth, kWindow.height, kWhite, 0);
    touchArea.setName("parkWalker");
    const auto announce = [this](const TouchEvent& event) {
        if (event.began())
            walkerTouched.emit();
    };
    touchArea.onTouch(*this, announce);
    bubble_->onTouch(*this, announce); // it reaches above the window
}

void ParkScene::showFree(int course)
{
    showCourse(course, 0);
    removeWalker();
}

void ParkScene::showWalking(int course, std::string_view walker, bool entrance)
{
    showCourse(course, kWalkSpeed);
    showWalker(walker, "move");
    if (entrance) {
        // Has to come after showWalker, which puts the animal at ANIMAL_X.
        tempAnimalAni_->setX(ANIMAL_X + kEntranceDistance);
        tempAnimalAni_->tween(kEntranceTime).x(ANIMAL_X);
    }
}

void ParkScene::showFinished(int course, std::string_view walker)
{
    showCourse(course, 0);
    showWalker(walker, "d");
    bubble_->setCurrentFrame(course);
    bubble_->setVisible(true);
    bubble_->setScale(kBubbleStartScale);
    bubble_->tween(kBubblePopTime).scale(1).ease(Ease::BackOut);
    playSound(Sounds::SOUND_WEAK_CLICK);
}

void ParkScene::showCourse(int course, double speed)
{
    for (const auto& copy : scenery_)
        copy->setCurrentFrame(course);
    parkBgSpeed_ = speed;
    bubble_->setVisible(false);
}

void ParkScene::showWalker(std::string_view walker, std::string_view animation)
{
    // An animal of the same code is kept, so showing the same walk again doesn't build a new one.
    if (!tempAnimalAni_ || tempAnimalAni_->code() != ParkAnimalAni::codeFor(walker)) {
        removeWalker();
        tempAnimalAni_ = window_.add<ParkAnimalAni>(walker);
        tempAnimalAni_->setName("parkAnimal");
    }
    // An entrance may still be running, and its tween would go on moving the animal after
    // setPosition.
    tempAnimalAni_->cancelTweens();
    tempAnimalAni_->setPosition(ANIMAL_X, ANIMAL_Y);
    if (tempAnimalAni_->aniType() != animation)
        tempAnimalAni_->ani(animation);
}

void ParkScene::removeWalker()
{
    if (tempAnimalAni_)
        tempAnimalAni_->removeFromParent();
}

void ParkScene::scroll()
{
    // From BG_WIDTH - 1 a step of 1 gives 0, and both copies are back where they began. The speed
    // must not be negative: fmod keeps the sign, and a gap would open on the right.
    const double x = std::fmod(scenery_[0]->x() + parkBgSpeed_, BG_WIDTH);
    scenery_[0]->setX(x);
    scenery_[1]->setX(x - BG_WIDTH);
}

} // namespace mirrowen
