// InFarm: the feed and evolve buttons, and the feed box.
#include "engine/display/Clip.h"
#include "game/custom/TutorialSpots.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/main/Game.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Controls.h"
#include "game/objects/NumObj.h"
#include "game/screens/InFarm.h"
#include "game/ui/PopMsg.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

constexpr Point kActionCentre = spots::kCageAction.centre();
constexpr int kCostPlaces = 5;
constexpr Placement kCostPlace{58, 55, Anchor::Centre};
constexpr double kPressedScale = 0.95;
constexpr double kHoldPeriod = 0.3;

constexpr Point kPelletStart{240, 582};
constexpr Point kMouthOffset{0, -30};
constexpr double kPelletFlightTime = 0.2;
// A little longer than the flight, so that the pellet is seen to arrive before it vanishes.
constexpr double kPelletLife = 0.22;

constexpr std::array<std::int64_t, 2> kFullerBoxFrom{100, 10000};

} // namespace

void InFarm::addFeedButtons()
{
    const Atlas& atlas = Assets::getFarm();
    // A plain image with its own touch handler, because feeding acts on the press and repeats
    // while held, unlike a click.
    feedButton_ = place<Image>({kActionCentre.x, kActionCentre.y, Anchor::Centre}, atlas.frame("feedBtn0000"));
    feedButton_->setName("cageFeedButton");
    feedButton_->add<Image>(langFrame(atlas, "feedBtnTxt"));
    feedButton_->onTouch(*this, [this](const TouchEvent& event) { feedHandler(event); });
    feedCost_ = feedButton_->place<NumObj>(kCostPlace, kCostPlaces, NumObj::GWM, NumObj::CENTER);
    feedCost_->setName("feedCost");

    // Shares its place with the feed button. showFeedButton() makes sure that one of the two is
    // visible at a time.
    evolveButton_ = addClickButton(*this, "cageEvolveButton", atlas.frame("evolBtn0000"), kActionCentre);
    evolveButton_->add<Image>(langFrame(atlas, "evolBtnTxt"));
    evolveButton_->onTriggered(*this, [this] { openEvolution(); });
}

void InFarm::addFeedBox()
{
    feedBox_ = addDraggable("stageFeed", "feedBox");
    // Starts transparent. setLowMenu() decides when it fades in and takes touches.
    feedBox_->setAlpha(0);
    feedBox_->onTouch(*this, [this](const TouchEvent& event) { feedTouchAct(event.touches().front()); });

    for (auto& pellet : pellets_) {
        pellet = place<Image>({0, 0, Anchor::Centre}, Assets::getFarm().frame("feedObj0000"));
        // Pellets start close to the controls and must not catch a touch meant for them.
        pellet->setTouchable(false);
        pellet->setVisible(false);
    }
}

// For the selected animal, or for none.
void InFarm::showFeedButton(const AnimalData* animal)
{
    // There are three cases: an animal ready to evolve gets the evolve button, one that can eat
    // gets the feed button with its cost, and the rest, or null, get a greyed button without a
    // cost.
    const bool atGate = animal && AnimalMgr::isEvolAnimalData(*animal);
    const bool canEat = animal && AnimalRules::canEat(animal->gradeNum, animal->lv());
    evolveButton_->setVisible(atGate);
    feedButton_->setVisible(!atGate);
    setGreyed(*feedButton_, !canEat);
    feedCost_->setVisible(canEat);
    if (canEat)
        feedCost_->setNum(AnimalRules::getLvFeedNum(animal->gradeNum, animal->lv()));
}

void InFarm::feedHandler(const TouchEvent& event)
{
    if (event.began() && !isGreyed(*feedButton_)) {
        // Another finger may begin while the button is held. Cancelling first keeps a single timer
        // running.
        feedTimer_.cancel();
        feedTimer_ = device().scheduler.every(*this, kHoldPeriod, [this] {
            if (!sendFeedToAnimal())
                stopHold();
        });
        // The first bite comes at once and the timer adds the others: holding for one second feeds
        // at 0, 0.3, 0.6 and 0.9 seconds, as long as no bite is refused.
        sendFeedToAnimal();
        feedButton_->setScale(kPressedScale);
    }

    const Touch* moved = event.moved();
    // Sliding off the button ends the hold. Sliding back does not resume it, since feeding starts
    // on a new press.
    if (event.ended() || (moved && !spots::kCageAction.contains(moved->position)))
        stopHold();
}

void InFarm::stopHold()
{
    feedTimer_.cancel();
    feedButton_->setScale(1);
}

bool InFarm::sendFeedToAnimal()
{
    auto& animals = AnimalMgr::getInstance();
    // Looked up at each bite, because the selection can change while the button is held.
    const AnimalAni* sprite = AnimalAni::of(animals.getSelectedAnimal());
    if (!sprite)
        return false;
    const AnimalPtr animal = sprite->getAnimalData();
    // Checked here too, since the timer and the tutorial do not go through the greyed button.
    if (!AnimalRules::canEat(animal->gradeNum, animal->lv()))
        return false;

    auto& player = DataMgr::getInstance();
    // Read before the animal eats, as eating may raise its level and with it the price of the next
    // bite.
    const std::int64_t cost = AnimalRules::getLvFeedNum(animal->gradeNum, animal->lv());
    // Having exactly the cost is enough: 50 feed pays for a bite of 50 and leaves 0.
    if (player.userFeed() < cost) {
        PopMsg::getInstance().init("not_enough_feed");
        return false;
    }
    player.incUserFeed(-cost);
    throwPellet(sprite->position() + kMouthOffset);
    animals.eatFeed(animals.getSelectedAnimal());
    // Comes after the payment, so that the box shows what is left.
    updateStageFeed();
    return true;
}

void InFarm::throwPellet(Point to)
{
    // Ten pellets are used in turn. One is out of sight after 0.22 seconds and a held button
    // throws every 0.3, so a pellet is long free when its turn returns.
    Node& pellet = *pellets_[feedObjIdx_++ % pellets_.size()];
    pellet.setPosition(kPelletStart);
    pellet.setVisible(true);
    pellet.tween(kPelletFlightTime).position(to).ease(Ease::CircOut);
    // The timer belongs to the pellet itself, so the reference it holds stays valid for as long as
    // it can fire.
    pellet.after(kPelletLife, [&pellet] { pellet.setVisible(false); });
}

void InFarm::updateStageFeed()
{
    if (!built())
        return;
    const std::int64_t feed = DataMgr::getInstance().userFeed();
    // The frame is the number of thresholds reached: 99 feed gives 0, 100 gives 1 and 10000 gives
    // 2.
    feedBox_->setCurrentFrame(
        static_cast<int>(std::ranges::count_if(kFullerBoxFrom, [=](auto from) { return feed >= from; })));
}

void InFarm::openEvolution()
{
    // Asks again at the click, because the selected animal may no longer be the one that the
    // button was shown for.
    if (const auto sprite = AnimalMgr::getInstance().getSelectedAnimal(); AnimalMgr::isEvolAnimalAni(sprite))
        game_.showCustomPopup(Const::POPUP_EVOL, sprite);
}

bool InFarm::chkHitFeedObj(const Touch& touch) const
{
    return holds(feedBox_, touch);
}

void InFarm::feedTouchAct(const Touch& touch, const Ref<AnimalAniView>& only)
{
    if (!built())
        return;
    const Point at = touch.position;
    if (touch.phase == TouchPhase::Began) {
        playSound(Sounds::SOUND_WEAK_CLICK);
    } else if (touch.phase == TouchPhase::Moved) {
        // Follows the finger directly. Nothing is fed until it lifts.
        feedBox_->setPosition(at);
    } else if (touch.phase == TouchPhase::Ended) {
        // The animal is looked for where the finger lifts, and `only` is handed on to narrow the
        // search. It is empty when the box's own handler calls. A cancelled touch feeds nothing,
        // yet the box still returns to the tray.
        if (!touch.cancelled)
            AnimalMgr::getInstance().chkHitNeedObj(at.x, at.y, AnimalAni::NEED_FEED_LEVELUP, only);
        feedBox_->setPosition(spots::kCageToolCentre);
    }
}

} // namespace mirrowen
