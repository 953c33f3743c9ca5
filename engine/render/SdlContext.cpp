/*
 * Starts the font library and, on request, SDL's video and event subsystems, and stops the same
 * parts again on destruction.
 */
#include "engine/render/SdlContext.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {

SdlContext::SdlContext(Video video) : video_(video == Video::Yes) {
    // Both counters nest: each successful init is matched by one quit below.
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    }
    if (video_ && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Copied first, because TTF_Quit may replace SDL's error text. The destructor does not run
        // after a throwing constructor, so the font library is released here.
        const std::string reason = SDL_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot start SDL video: " + reason);
    }
}

SdlContext::~SdlContext() {
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    TTF_Quit();
}

}  // namespace engine
