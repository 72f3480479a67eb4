#include "platform/SystemMessage.h"

#include <SDL_messagebox.h>

#include <cstdlib>
#include <string>

namespace mirrowen {

namespace {

bool hasDesktop()
{
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

} // namespace

bool showSystemMessage(std::string_view title, std::string_view text)
{
    // SDL may be asked before it is started. Without a desktop it would still try, and print its failures.
    return hasDesktop() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                                    std::string(text).c_str(), nullptr) == 0;
}

} // namespace mirrowen
