// The native half of ContactMgr on the desktop. Toasts and sharing work; questions about the player's contacts, phone
// and other applications get empty answers.
#pragma once

#include "platform/native/NativeContext.h"

namespace mirrowen {

class DeviceUtility : public NativeContext {
public:
    NativeValue call(std::string_view name, const NativeArguments& arguments) override;
};

} // namespace mirrowen
