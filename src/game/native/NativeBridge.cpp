/*
 * Opens the context that a bridge keeps for its calls and routes the extension's status notices to
 * the bridge's statusArrived().
 */
#include "game/native/NativeBridge.h"

#include "game/main/MainConfig.h"
#include "platform/native/StandIns.h"

#include <fmt/core.h>

namespace mirrowen {

NativeBridge::NativeBridge(std::string_view bridgeName, std::string_view extensionId)
    : context_(standIns().createContext(extensionId))
{
    // A missing extension is no error: the bridge is still built, and call() gives default
    // answers.
    if (!context_) {
        trace(fmt::format("[{}] context is null.", bridgeName));
        return;
    }
    context_->status.connect(*this,
                             [this](std::string_view code, std::string_view level) { statusArrived(code, level); });
}

void NativeBridge::trace(std::string_view first, std::string_view second)
{
    if (MainConfig::debug)
        fmt::print(stderr, "{}{}\n", first, second);
}

} // namespace mirrowen
