// Web Audio as the engine's audio device: clips and voices are the page's ids.
#include "platform/web/WebAudioDevice.h"

#include <algorithm>
#include <memory>

#include "engine/audio/WavFile.h"

extern "C" {
/// Starts decoding the sound file at `path` in the module's files; its id (the samples come later).
int paw_audio_load(const char* path);
/// A voice playing the sound, or 0 when nothing can play yet (locked until the first tap, or not decoded).
int paw_audio_play(int id, float volume, int loop);
void paw_audio_stop(int voice);
void paw_audio_set_paused(int voice, int paused);
void paw_audio_set_volume(int voice, float volume);
int paw_audio_is_playing(int voice);
void paw_audio_pause_all(int paused);
}

namespace paw {

namespace {
// The page's voice ids are small positive ints; anything else is no voice of its.
int PageVoice(AudioDevice::Voice voice) { return voice > 0 && voice <= 0x7fffffff ? static_cast<int>(voice) : 0; }
}  // namespace

AudioClipPtr WebAudioDevice::Decode(const std::string& path, const std::string& file, std::string& error) {
    auto info = ReadWavInfo(file, error);
    if (!info) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = static_cast<float>(info->length);
    clip->samples = std::make_shared<int>(paw_audio_load(file.c_str()));
    return clip;
}

AudioDevice::Voice WebAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip || !clip->samples) return 0;
    const int id = *static_cast<const int*>(clip->samples.get());
    const int voice = paw_audio_play(id, std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0);
    return voice > 0 ? static_cast<Voice>(voice) : 0;
}

void WebAudioDevice::Stop(Voice voice) {
    if (int v = PageVoice(voice)) paw_audio_stop(v);
}

void WebAudioDevice::SetPaused(Voice voice, bool paused) {
    if (int v = PageVoice(voice)) paw_audio_set_paused(v, paused ? 1 : 0);
}

void WebAudioDevice::SetVolume(Voice voice, float volume) {
    if (int v = PageVoice(voice)) paw_audio_set_volume(v, std::clamp(volume, 0.0f, 1.0f));
}

bool WebAudioDevice::IsPlaying(Voice voice) const {
    const int v = PageVoice(voice);
    return v != 0 && paw_audio_is_playing(v) != 0;
}

void WebAudioDevice::PauseAll(bool paused) {
    allPaused_ = paused;
    paw_audio_pause_all(paused ? 1 : 0);
}

}  // namespace paw
