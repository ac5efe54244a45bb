// The desktop's clipboard.
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace paw {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Errorf("Cannot put text on the clipboard: {}", SDL_GetError());
    return false;
}

std::optional<std::string> SdlClipboard::Text() {
    if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
    char* text = SDL_GetClipboardText();  // an empty string, never null, when it fails
    if (!text) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace paw
