// Reference-counted start-up of SDL_image and SDL_ttf.
#include "platform/sdl/MediaLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

namespace paw {

namespace {
std::mutex g_mutex;
int g_holders = 0;
// IMG_Quit is not counted by SDL_image itself, so the count lives here for both libraries.
bool g_started = false;
std::string g_startError;
}  // namespace

MediaLibraries::MediaLibraries() {
    std::lock_guard lock(g_mutex);
    if (g_holders == 0) {
        g_started = false;
        g_startError.clear();
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            g_startError = std::string("SDL_image cannot read PNG: ") + IMG_GetError();
        } else if (TTF_Init() != 0) {
            g_startError = std::string("SDL_ttf did not start: ") + TTF_GetError();
            IMG_Quit();
        } else {
            g_started = true;
        }
    }
    ++g_holders;
    ok_ = g_started;
    error_ = g_startError;
}

MediaLibraries::~MediaLibraries() {
    std::lock_guard lock(g_mutex);
    if (--g_holders == 0 && g_started) {
        TTF_Quit();
        IMG_Quit();
        g_started = false;
    }
}

int MediaLibraries::Holders() {
    std::lock_guard lock(g_mutex);
    return g_holders;
}

}  // namespace paw
