// The silent device: clip lengths from the files, voices on the unscaled clock.
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/time/Time.h"

namespace paw {

// Plays nothing and ticks nothing: each voice is a record of its clip, its volume and times on the
// unscaled clock. Play stores the start, SetPaused shifts it, and IsPlaying compares the time
// elapsed with the length Decode took from the file's header. A one-shot that runs out keeps its
// record until Stop erases it.
double SilentAudioDevice::Now() { return Time::unscaledTime; }

AudioClipPtr SilentAudioDevice::Decode(const std::string& path, const std::string& file, std::string& error) {
    auto info = ReadWavInfo(file, error);
    if (!info) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->length = static_cast<float>(info->length);
    return clip;
}

AudioDevice::Voice SilentAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    // Ids count up from 1 and are not reused, which leaves 0 free to mean that nothing was
    // started.
    const Voice voice = next_++;
    voices_[voice] = VoiceState{clip, std::clamp(volume, 0.0f, 1.0f), loop, false, Now(), 0.0};
    return voice;
}

void SilentAudioDevice::Stop(Voice voice) { voices_.erase(voice); }

void SilentAudioDevice::SetPaused(Voice voice, bool paused) {
    auto it = voices_.find(voice);
    // Pausing twice must not move pausedAt forward, and a one-shot past its end can no longer be
    // paused.
    if (it == voices_.end() || it->second.paused == paused || !IsPlaying(voice)) return;
    VoiceState& v = it->second;
    if (paused) {
        v.pausedAt = Now();
    } else {
        // Started at 10, paused at 12 and resumed at 15, a voice gets 13 as its start, so 2
        // seconds have elapsed, as before the pause.
        v.started += Now() - v.pausedAt;  // the paused stretch does not count
    }
    v.paused = paused;
}

void SilentAudioDevice::SetVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SilentAudioDevice::IsPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const VoiceState& v = it->second;
    if (v.loop) return true;
    // A paused voice is measured up to pausedAt, so it cannot run out during the pause.
    const double at = (v.paused ? v.pausedAt : Now()) - v.started;
    return at < v.clip->length;
}

const SilentAudioDevice::VoiceState* SilentAudioDevice::Find(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() || !IsPlaying(voice) ? nullptr : &it->second;
}

}  // namespace paw
