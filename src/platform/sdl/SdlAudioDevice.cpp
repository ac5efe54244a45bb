// SDL_mixer as the engine's audio device.
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/SilentAudioDevice.h"

namespace paw {

namespace {

constexpr int kChannels = 32;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::shared_ptr<AudioDevice> SdlAudioDevice::Open(std::string& note) {
    bool open = OpenMixer();
    if (!open) {
        // No sound device: the dummy driver keeps the game's timing the same.
        note = std::string("no sound device (") + Mix_GetError() + "), using the dummy driver";
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = OpenMixer();
    }
    if (!open) {
        note = std::string("audio cannot start (") + Mix_GetError() + "): playing silently";
        return std::make_shared<SilentAudioDevice>();
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (note.empty()) note = std::string("audio on ") + (driver ? driver : "?");
    return std::shared_ptr<AudioDevice>(new SdlAudioDevice(driver ? driver : "sdl"));
}

SdlAudioDevice::SdlAudioDevice(std::string driver) : driver_(std::move(driver)) {
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    channelPaused_.assign(kChannels, false);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    ClearClips();  // the chunks go before the mixer closes
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudioDevice::Decode(const std::string& path, const std::string& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
    clip->samples = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

int SdlAudioDevice::Channel(Voice voice) const {
    if (!voice) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channelVoice_[static_cast<size_t>(c)] == voice) return c;
    return -1;
}

AudioDevice::Voice SdlAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || !clip->samples) return 0;
    auto* chunk = static_cast<Mix_Chunk*>(clip->samples.get());
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    const Voice voice = next_++;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    channelPaused_[static_cast<size_t>(channel)] = false;
    if (allPaused_) Mix_Pause(channel);
    return voice;
}

void SdlAudioDevice::Stop(Voice voice) {
    const int c = Channel(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    channelVoice_[static_cast<size_t>(c)] = 0;
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    const int c = Channel(voice);
    if (c < 0) return;
    channelPaused_[static_cast<size_t>(c)] = paused;
    if (paused)
        Mix_Pause(c);
    else if (!allPaused_)
        Mix_Resume(c);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const int c = Channel(voice);
    if (c >= 0) Mix_Volume(c, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudioDevice::IsPlaying(Voice voice) const {
    const int c = Channel(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlAudioDevice::PauseAll(bool paused) {
    allPaused_ = paused;
    for (int c = 0; c < kChannels; ++c) {
        if (paused)
            Mix_Pause(c);
        else if (!channelPaused_[static_cast<size_t>(c)])
            Mix_Resume(c);
    }
}

}  // namespace paw
