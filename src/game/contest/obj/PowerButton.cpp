/*
 * Spends one power-up per fire(): the host shows the effect, frozen_ holds the game meanwhile, and
 * a delayed call then starts the cool-down, runs the callback and takes the power-up. The stock is
 * read from DataMgr each time, so no copy can fall out of step.
 */
#include "game/contest/obj/PowerButton.h"

#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/screens/InContest.h"

namespace mirrowen {

namespace {

constexpr Placement kCountPlace{112, 24, Anchor::Centre};
constexpr int kCountDigits = 2;
constexpr int kMostShown = 99;
constexpr Point kEffectOnAnimal{0, -30};

} // namespace

PowerButton::PowerButton(const Atlas& atlas, NumObj::Style digits)
    : CoolDownButton(atlas, "powerBtn", POWER_MAX_T),
      count_(place<NumObj>(kCountPlace, kCountDigits, digits, NumObj::CENTER))
{
    setName("powerButton");
    count_.setName("powerCount");
    showCount();
}

void PowerButton::fire(InContest& host, const Node& animal, std::function<void()> powerOn)
{
    if (frozen_) // a finger that was already down is not stopped by the host's cover
        return;
    playSound(Sounds::SOUND_POWEREFF);
    host.usePowerEff(animal.localToStage(kEffectOnAnimal));
    frozen_ = true;
    after(InContest::kPowerEffectSeconds, [this, powerOn = std::move(powerOn)] {
        frozen_ = false;
        startCoolDown();
        powerOn();
        DataMgr::getInstance().incPower(-1);
        // This follows incPower() because it also refreshes the button, which must go grey when
        // the last one is spent.
        showCount();
    });
}

bool PowerButton::stocked() const
{
    return DataMgr::getInstance().powerup > 0;
}

void PowerButton::showCount()
{
    // With 150 owned it shows 99, to fit two digits.
    count_.setNum(std::min(DataMgr::getInstance().powerup, kMostShown));
    refresh();
}

} // namespace mirrowen
