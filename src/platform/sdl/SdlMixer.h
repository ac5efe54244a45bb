// SdlMixer: the SDL_mixer functions the audio device calls, loaded when sound first starts. The
// library and the codecs it brings (a few dozen shared libraries) cost every process several
// milliseconds to load, and only a game with sound needs them: the tools, the tests and the
// headless runs never start sound.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace paw {

struct SdlMixer {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;

    /// The library, loaded on the first call and kept for the rest of the run; null (with the
    /// reason in `error`) when it cannot be loaded or lacks a function.
    static const SdlMixer* Get(std::string& error);
};

}  // namespace paw
