/*
 * Runs a coin or pellet through Idle, Falling, Landed, Flying and back to Idle. update() drives
 * the fall and the wait on the floor frame by frame, and a tween drives the flight. The scene is
 * told at each landing, take-off and arrival, and enter() keeps picture and visibility in step
 * with the state.
 */
#include "game/objects/farm/CoinObj.h"

#include "engine/display/Image.h"
#include "game/custom/TutorialSpots.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/farm/FarmSpMgr.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr int MOVE_T = 800; // frames for which it lies before it flies by itself
constexpr double kLandingSpread = 30;
constexpr double kSideSpeed = 2;
constexpr double kLeastLaunchSpeed = 7;
constexpr double kMostLaunchSpeed = 10;
constexpr double kGravity = 0.4;
constexpr double kFlightTime = 0.6;

} // namespace

CoinObj::CoinObj(FarmSpMgr& scene) : scene_(scene), picture_(add<Image>())
{
    setName("coin");
    setVisible(false);
}

void CoinObj::init(FarmRules::Loot type, std::int64_t value, Point from, double landingY)
{
    type_ = type;
    value_ = value;
    life_ = MOVE_T;
    setPosition(from);
    landingLine_ = landingY + rng().between(-kLandingSpread, kLandingSpread);
    // Negative y is up. A launch at 10 loses 0.4 a frame, so it rises for 25 frames and about 130
    // units.
    speed_ = {rng().between(-kSideSpeed, kSideSpeed), -rng().between(kLeastLaunchSpeed, kMostLaunchSpeed)};
    enter(State::Falling);
}

void CoinObj::update()
{
    if (state_ == State::Falling)
        fall();
    // Not an else: the frame of landing already counts as the first of the 800.
    if (state_ == State::Landed && --life_ <= 0)
        startMove();
}

void CoinObj::fall()
{
    setPosition(position() + speed_);
    speed_.y += kGravity;
    // The speed test lets a coin thrown from below its line rise first, instead of landing on its
    // first frame.
    if (y() > landingLine_ && speed_.y > 0) {
        enter(State::Landed);
        scene_.dropCoin(*this);
        playSound(Sounds::SOUND_COIN_GET);
    }
}

void CoinObj::startMove()
{
    // Stops a second flight from starting, and with it a second arrival for the same coin.
    if (state_ != State::Landed)
        return;
    enter(State::Flying);
    tween(kFlightTime)
        .position(type_ == FarmRules::Loot::Gold ? spots::kTopBarGold : spots::kTopBarFeed)
        .ease(Ease::CircIn)
        .onComplete([this] { arrive(); });
    scene_.startMoveCoin(*this);
}

void CoinObj::arrive()
{
    playSound(Sounds::SOUND_COIN_GET);
    // Goes idle before the scene hears of it. If the scene threw the coin again within upCoin(), a
    // later change to Idle would hide it.
    enter(State::Idle);
    scene_.upCoin(*this);
}

void CoinObj::remEvent()
{
    // Without this, a coin removed in flight would still reach arrive() and be reported to the
    // scene.
    cancelTweens();
    enter(State::Idle);
}

void CoinObj::enter(State state)
{
    state_ = state;
    setVisible(state != State::Idle);

    // Gold has one picture for lying and one for the air, while feed uses the same one throughout.
    // type_ must be set before this runs, as init() does.
    const std::string_view coin = state == State::Landed ? "coinA0000" : "coinB0000";
    picture_.setFrame(Assets::getFarm().frame(type_ == FarmRules::Loot::Gold ? coin : "feedObj0000"));
    picture_.refit();
    picture_.alignPivot();
}

} // namespace mirrowen
