/*
 * Starts a subsystem, quits it only if it started, and shuts SDL down once none is left.
 */
#include "platform/SdlSystem.h"

#include <SDL.h>

namespace mirrowen {

SdlSystem::SdlSystem(std::uint32_t flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}

SdlSystem::~SdlSystem()
{
    if (running_)
        SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

} // namespace mirrowen
