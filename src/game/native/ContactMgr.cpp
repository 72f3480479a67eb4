/*
 * Sends share requests to the device-utility extension and finds out, through a separate context,
 * whether there is a contact editor.
 */
#include "game/native/ContactMgr.h"

#include "platform/ProcessState.h"

#include <optional>

namespace mirrowen {

bool ContactMgr::isSupported()
{
    // Empty until the first question. After that a no is kept like a yes, even one that came from
    // a failure, until a process reset empties it again.
    static std::optional<bool> supported;
    if (!supported) {
        supported = askForContactEditor();
        undoOnProcessReset([] { supported.reset(); });
    }
    return *supported;
}

bool ContactMgr::askForContactEditor()
{
    try {
        // This context serves one question and is released on return. A missing context or an
        // invalid_argument both count as no.
        if (const auto context = standIns().createContext(EXTENSION_ID))
            return nativeAs<bool>(context->call("contactEditorIsSupported", {}));
        trace("[ContactMgr] there is no contact editor.");
    } catch (const std::invalid_argument& error) {
        trace("[ContactMgr] ", error.what());
    }
    return false;
}

void ContactMgr::shareImage(std::string_view fileurl, std::string_view popName, std::string_view subject,
                            std::string_view content)
{
    call("ShareImage", fileurl, popName, subject, content);
}

void ContactMgr::shareTxt(std::string_view popName, std::string_view subject, std::string_view content)
{
    call("ShareTxt", popName, subject, content);
}

} // namespace mirrowen
