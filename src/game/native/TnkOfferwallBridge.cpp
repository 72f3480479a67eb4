#include "game/native/TnkOfferwallBridge.h"

#include "platform/native/StandIns.h"

namespace mirrowen {

TnkOfferwallBridge::TnkOfferwallBridge() : NativeBridge("TnkOfferwallBridge", extension::kTnkOfferwall) {}

int TnkOfferwallBridge::getRunningServiceCnt(std::string_view className) const
{
    return call<int>("get_running_service_cnt", className);
}

std::string TnkOfferwallBridge::TestShow()
{
    trace("test_show!");
    return call("test_show");
}

void TnkOfferwallBridge::statusArrived(std::string_view code, std::string_view level)
{
    trace(code, level);
    if (const auto event = TnkOfferwallEvent::fromStatus(code, level))
        events.emit(*event);
}

} // namespace mirrowen
