/*
 * Turns what happens to a runner in the race into pictures, animations and sounds. The constructor
 * adds the shadow and the ice to the figure and connects to the runner's two signals, after which
 * show() and showBox() react to single events while follow() copies the lasting state after each
 * step. The runner is held by reference and read afresh each time, so it must outlive the sprite's
 * use of it.
 */
#include "game/contest/run/RunnerSprite.h"

#include "engine/display/Image.h"
#include "game/contest/obj/ContestBarObj.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/ani/AnimalBody.h"

namespace mirrowen {

namespace {

constexpr std::size_t kUnderTheBody = 0;
// This depth counts the shadow, which is inserted first because shadow_ is declared before ice_.
// Swapping the two members would change the layering.
constexpr std::size_t kOverTheBody = 2;
constexpr double kJumpY = -60;
constexpr double kRiseSeconds = 0.3;
constexpr double kIceY = -40;
constexpr double kIceScale = 1.2;

} // namespace

RunnerSprite::RunnerSprite(RunAnimal& runner, std::string nick)
    : ContestFigure(runner.animal(), runner.animalIdx, std::move(nick)), runner_(runner),
      shadow_(insertPicture("shadow0000", kUnderTheBody)), ice_(insertPicture("ice0000", kOverTheBody))
{
    ice_.setScale(kIceScale);
    runner.happened.connect(*this, [this](RunAnimal::Event event) { show(event); });
    runner.boxOpened.connect(*this, [this](BoxEffect effect) { showBox(effect); });
    follow();
}

Node& RunnerSprite::insertPicture(std::string_view frame, std::size_t depth)
{
    const auto picture = std::make_shared<Image>(Assets::getContestRun().frame(frame));
    picture->alignPivot();
    picture->setVisible(false);
    addChildAt(picture, depth);
    return *picture;
}

void RunnerSprite::follow()
{
    setPosition(runner_.position);
    changeDir(runner_.facesLeft);
    shadow_.setVisible(runner_.jumpFlag());
    // The ice follows the height of lift(): a runner frozen at the top of a jump, at -60, has its
    // ice at -100.
    if (ice_.visible()) {
        // A landing or the end of a box's effect may fall into the freeze, and must not stir the animal.
        ice_.setY(kIceY + lift().y());
        body().setSpeed(0);
    }
}

void RunnerSprite::show(RunAnimal::Event event)
{
    using enum RunAnimal::Event;
    switch (event) {
    case Started:
        bar().setBar(1, ContestBarObj::Move::Instant);
        flashArrow();
        ani(runner_.bursting() ? "push" : "run");
        break;
    case Tired: bar().setBar(runner_.staminaFraction()); break;
    case Jumped:
        stride("up");
        lift().tween(kRiseSeconds).y(kJumpY).ease(Ease::CircOut);
        playSound(Sounds::SOUND_RUN_JUMP);
        break;
    case Falling:
        stride("down");
        // The fall lasts as long as the runner's own, so that the picture touches the ground when
        // Landed arrives.
        lift().tween(RunAnimal::kFallSeconds).y(0).ease(Ease::CircIn);
        break;
    case Landed: stride("run"); break;
    case PowerChanged: showPowered(runner_.getPowerOn()); break;
    case BoxEffectsEnded: endBoxEffect(); break;
    case Frozen: ice_.setVisible(true); break;
    case Thawed:
        // The ice must be hidden before the next follow(), which would otherwise stop the body
        // again.
        ice_.setVisible(false);
        body().setSpeed(1);
        break;
    case Relayed: showRelay(); break;
    case BurstEnded:
        // Another animation may have replaced the push by now, such as the one of showEnd(), and
        // it has to stay.
        if (body().animation() == "push")
            ani("run");
        break;
    case Finished: showEnd("good"); break;
    case Stopped: showEnd("bad"); break;
    }
}

void RunnerSprite::showBox(BoxEffect effect)
{
    showBoxEffect(effect);
    if (effect == BoxEffect::Refill)
        bar().setBar(1);
    else if (effect == BoxEffect::SlowDown)
        playSound(Sounds::SOUND_RUN_DEBURF);
    else if (effect == BoxEffect::Ice)
        playSound(Sounds::SOUND_RUN_ICE);
}

void RunnerSprite::showRelay()
{
    // The runner must already have changed to its next animal when Relayed is sent, as the new
    // picture is made from it.
    makeAnimal(runner_.animal());
    putDown();
    playPickUp();
    playSound(Sounds::SOUND_SLAM_ACT);
    playSound(Sounds::SOUND_RUN_CHANGE);
}

void RunnerSprite::showEnd(std::string_view eyes)
{
    ani("act");
    body().showEyes(eyes);
    putDown();
}

// The burst after a relay keeps its own animation, even in the air.
void RunnerSprite::stride(std::string_view animation)
{
    if (!runner_.bursting())
        ani(animation);
}

void RunnerSprite::putDown()
{
    // The tween goes first, since a jump still under way would write its own height over the 0.
    lift().cancelTweens();
    lift().setY(0);
}

} // namespace mirrowen
