/*
 * Traces the test call, sends it and returns the native answer.
 */
#include "game/native/TnkOfferwallBridge.h"

namespace mirrowen {

std::string TnkOfferwallBridge::TestShow()
{
    trace("test_show!");
    return call("test_show");
}

} // namespace mirrowen
