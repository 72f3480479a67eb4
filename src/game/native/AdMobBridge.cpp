/*
 * Passes the game's ad requests to the native extension and sends its answers back as events.
 * Calls go out through NativeBridge::call(), and notices return through statusArrived(), which
 * translates them and emits them to the listeners added with on().
 */
#include "game/native/AdMobBridge.h"

#include "platform/native/StandIns.h"

namespace mirrowen {

AdMobBridge::AdMobBridge() : NativeBridge("AdMobBridge", extension::kAdMob) {}

void AdMobBridge::init(std::string_view appID)
{
    // Without a context call() would do nothing and no notice would come, so the failure is
    // reported from here.
    if (!connected()) {
        events_.emit({AdEvent::INIT_FAIL, "The ad extension is missing from the package."});
        return;
    }
    try {
        call("init", appID);
    } catch (const std::invalid_argument&) {
        events_.emit({AdEvent::INIT_FAIL, "The ad extension does not run on this computer."});
    }
}

void AdMobBridge::dispose()
{
    // The native side has to be told first, since after the release call() no longer reaches it. A
    // later init() then reports INIT_FAIL.
    call("dispose");
    releaseContext();
}

void AdMobBridge::show(std::string_view adID, int size, int halign, int valign, OptionalText testDevice)
{
    call("show", adID, size, halign, valign, testDevice);
}

void AdMobBridge::initMedium(std::string_view adID, int size, int halign, int valign, OptionalText testDevice)
{
    // Unlike in init(), a refused call raises no event here and only leaves a line in the debug
    // output.
    try {
        call("initMedium", adID, size, halign, valign, testDevice);
    } catch (const std::invalid_argument&) {
        trace("Error! initMedium!");
    }
}

void AdMobBridge::cacheInterstitial(std::string_view adID, OptionalText testDevice)
{
    call("cacheInterstitial", adID, testDevice);
}

void AdMobBridge::statusArrived(std::string_view code, std::string_view level)
{
    trace(code, level);
    // A code that AdEvent does not know has been traced by now and goes no further.
    if (const auto event = AdEvent::fromStatus(code, level))
        events_.emit(*event);
}

} // namespace mirrowen
