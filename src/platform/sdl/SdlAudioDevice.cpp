// SDL_mixer as the engine's audio device.
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/SilentAudioDevice.h"
#include "platform/sdl/SdlMixer.h"

namespace paw {

namespace {

// Plays clips through SDL_mixer, tying each voice number handed out to the channel it started on.
// Open tries the real sound device, then the dummy driver, then returns the silent device. Later
// calls look a voice up in the channel table, and a voice whose channel has been given to a newer
// one is quietly ignored. Pausing is kept on two levels, per voice and for everything, and a voice
// sounds only when neither holds it.
constexpr int kChannels = 32;

// On failure the audio subsystem is released again, so a second attempt starts it afresh and can
// pick another driver.
bool OpenMixer(const SdlMixer& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::shared_ptr<AudioDevice> SdlAudioDevice::Open(std::string& note) {
    std::string missing;
    const SdlMixer* mix = SdlMixer::Get(missing);
    if (!mix) {
        note = missing + ": playing silently";
        return std::make_shared<SilentAudioDevice>();
    }
    bool open = OpenMixer(*mix);
    if (!open) {
        // No sound device: the dummy driver keeps the game's timing the same.
        note = std::string("no sound device (") + SDL_GetError() + "), using the dummy driver";
        // SDL reads this hint when audio starts, so it has to be set before the second attempt.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = OpenMixer(*mix);
    }
    if (!open) {
        note = std::string("audio cannot start (") + SDL_GetError() + "): playing silently";
        return std::make_shared<SilentAudioDevice>();
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // After the fallback the note already explains the dummy driver and is kept.
    if (note.empty()) note = std::string("audio on ") + (driver ? driver : "?");
    return std::shared_ptr<AudioDevice>(new SdlAudioDevice(*mix, driver ? driver : "sdl"));
}

SdlAudioDevice::SdlAudioDevice(const SdlMixer& mix, std::string driver) : mix_(mix), driver_(std::move(driver)) {
    mix_.AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    channelPaused_.assign(kChannels, false);
}

SdlAudioDevice::~SdlAudioDevice() {
    mix_.HaltChannel(-1);
    ClearClips();  // the chunks go before the mixer closes
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudioDevice::Decode(const std::string& path, const std::string& file, std::string& error) {
    Mix_Chunk* chunk = mix_.LoadWAV(file.c_str());
    if (!chunk) {
        error = SDL_GetError();
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    mix_.QuerySpec(&frequency, &format, &channels);
    // The mixer converts loaded sounds to its output format, so length comes from the opened spec:
    // 44100 Hz, 2 channels and 2 bytes make 176400 bytes a second, and an 88200-byte chunk lasts
    // 0.5 s.
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = bytesPerSecond > 0 ? static_cast<float>(chunk->alen / bytesPerSecond) : 0.0f;
    clip->samples =
        std::shared_ptr<void>(chunk, [free = mix_.FreeChunk](void* c) { free(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

// Voice 0 is turned away first because 0 marks an unowned channel and would match one. A sound
// that ends by itself keeps its entry until the channel is reused.
int SdlAudioDevice::Channel(Voice voice) const {
    if (!voice) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channelVoice_[static_cast<size_t>(c)] == voice) return c;
    return -1;
}

AudioDevice::Voice SdlAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || !clip->samples) return 0;
    auto* chunk = static_cast<Mix_Chunk*>(clip->samples.get());
    const int channel = mix_.PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    mix_.Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    const Voice voice = next_++;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    channelPaused_[static_cast<size_t>(channel)] = false;
    // A voice started while everything is paused is held at once and begins when PauseAll(false)
    // resumes its channel.
    if (allPaused_) mix_.Pause(channel);
    return voice;
}

void SdlAudioDevice::Stop(Voice voice) {
    const int c = Channel(voice);
    if (c < 0) return;
    mix_.HaltChannel(c);
    channelVoice_[static_cast<size_t>(c)] = 0;
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    const int c = Channel(voice);
    if (c < 0) return;
    // The voice's own pause is recorded even during a global pause, so PauseAll(false) knows which
    // channels to leave paused.
    channelPaused_[static_cast<size_t>(c)] = paused;
    if (paused)
        mix_.Pause(c);
    else if (!allPaused_)
        mix_.Resume(c);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const int c = Channel(voice);
    if (c >= 0) mix_.Volume(c, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudioDevice::IsPlaying(Voice voice) const {
    const int c = Channel(voice);
    // The mixer has to be asked too, since a finished voice may still own its channel. It counts a
    // paused channel as playing.
    return c >= 0 && mix_.Playing(c) != 0;
}

void SdlAudioDevice::PauseAll(bool paused) {
    allPaused_ = paused;
    for (int c = 0; c < kChannels; ++c) {
        if (paused)
            mix_.Pause(c);
        else if (!channelPaused_[static_cast<size_t>(c)])
            mix_.Resume(c);
    }
}

}  // namespace paw
