/*
 * Binds both bridges to the same extension and turns its status notices into typed events.
 */
#include "game/native/TnkOfferwallCalls.h"

#include "platform/native/StandIns.h"

namespace mirrowen {

TnkOfferwallCalls::TnkOfferwallCalls(std::string_view bridgeName) : NativeBridge(bridgeName, extension::kTnkOfferwall)
{
}

int TnkOfferwallCalls::getRunningServiceCnt(std::string_view className) const
{
    return call<int>("get_running_service_cnt", className);
}

void TnkOfferwallCalls::statusArrived(std::string_view code, std::string_view level)
{
    trace(code, level);
    // A code that fromStatus() does not know has been traced above and emits nothing here.
    if (const auto event = TnkOfferwallEvent::fromStatus(code, level))
        events.emit(*event);
}

} // namespace mirrowen
