#include "platform/native/StandIns.h"

#include "platform/ProcessState.h"
#include "platform/native/AdMobStandIn.h"
#include "platform/native/DeviceUtility.h"
#include "platform/native/TnkStandIn.h"

namespace mirrowen {

std::unique_ptr<NativeContext> StandIns::createContext(std::string_view extensionId) const
{
    if (uninstalled_.contains(extensionId))
        return nullptr;
    if (extensionId == extension::kAdMob)
        return std::make_unique<AdMobStandIn>();
    if (extensionId == extension::kTnkOfferwall)
        return std::make_unique<TnkStandIn>();
    if (extensionId == extension::kDeviceUtility || extensionId == extension::kContactEditor)
        return std::make_unique<DeviceUtility>();
    return nullptr;
}

bool StandIns::open(const StandInCover& cover, std::function<void()> closed) const
{
    return presenter && presenter->open(cover, std::move(closed));
}

bool StandIns::fails(Step step)
{
    // An unplanned step starts at 0 here and so succeeds. After failNext(step, 2), two calls
    // return true and the third finds 0 and returns false.
    int& left = failures_[step];
    if (left <= 0)
        return false;
    --left;
    return true;
}

StandIns& standIns()
{
    static std::unique_ptr<StandIns> instance;
    if (!instance) {
        instance = std::make_unique<StandIns>();
        // The reset drops the presenter, planned failures and uninstalled identifiers together;
        // the next standIns() builds a new instance and registers again.
        undoOnProcessReset([] { instance.reset(); });
    }
    return *instance;
}

} // namespace mirrowen
