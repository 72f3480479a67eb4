/*
 * Queues status notices as zero-second delayed calls that own their two strings, and turns unknown
 * call names into exceptions.
 */
#include "platform/native/NativeContext.h"

#include "platform/Device.h"

namespace mirrowen {

void NativeContext::notify(std::string code, std::string level)
{
    delayedCall(*this, 0, [this, code = std::move(code), level = std::move(level)] { status.emit(code, level); });
}

void NativeContext::refuse(std::string_view name)
{
    throw std::invalid_argument("the extension has no call named " + std::string(name));
}

} // namespace mirrowen
