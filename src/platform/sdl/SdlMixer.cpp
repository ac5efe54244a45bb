// Loading SDL_mixer with the engine's shared-library loader.
#include "platform/sdl/SdlMixer.h"

#include "engine/platform/SharedLibrary.h"

namespace paw {

namespace {

// Binds SDL_mixer's functions at run time, so a machine without the library gets an error text
// instead of a program that cannot start. Load opens the library and fills the function table; Get
// runs it once and shares the outcome with every caller.
struct Loaded {
    SdlMixer mixer;
    bool ok = false;
    std::string error;
};

Loaded Load() {
    Loaded out;
    std::string why;
    const SharedLibrary* library = SharedLibrary::Open({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"}, why);
    if (!library) {
        out.error = "SDL_mixer cannot be loaded (" + why + ")";
        return out;
    }
    SdlMixer& m = out.mixer;
    std::string& e = out.error;
    // Binding stops at the first function that fails, so the table is usable only when all twelve
    // are found.
    out.ok = library->Bind("Mix_OpenAudio", m.OpenAudio, e) && library->Bind("Mix_CloseAudio", m.CloseAudio, e) &&
             library->Bind("Mix_AllocateChannels", m.AllocateChannels, e) &&
             library->Bind("Mix_QuerySpec", m.QuerySpec, e) && library->Bind("Mix_LoadWAV", m.LoadWAV, e) &&
             library->Bind("Mix_FreeChunk", m.FreeChunk, e) && library->Bind("Mix_PlayChannel", m.PlayChannel, e) &&
             library->Bind("Mix_HaltChannel", m.HaltChannel, e) && library->Bind("Mix_Volume", m.Volume, e) &&
             library->Bind("Mix_Pause", m.Pause, e) && library->Bind("Mix_Resume", m.Resume, e) &&
             library->Bind("Mix_Playing", m.Playing, e);
    return out;
}

}  // namespace

const SdlMixer* SdlMixer::Get(std::string& error) {
    // A failed load is remembered as well: later calls report the same error without trying again.
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.mixer : nullptr;
}

}  // namespace paw
