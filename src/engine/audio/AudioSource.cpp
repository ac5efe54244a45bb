// Playing a source's clip on the device.
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace paw {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) AudioDevice::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !object().activeInHierarchy() || !enabled()) return;
    voice_ = AudioDevice::Current().Play(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (voice_) AudioDevice::Current().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    AudioDevice::Current().SetPaused(voice_, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!voice_ || !paused_) return;
    AudioDevice::Current().SetPaused(voice_, false);
    paused_ = false;
}

bool AudioSource::isPlaying() const { return voice_ && AudioDevice::Current().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (resumeOnEnable_ || playOnAwake) Play();
    resumeOnEnable_ = false;
}

void AudioSource::OnDisable() {
    // A loop (the music) starts again from its beginning when it comes back; a one-shot does not.
    resumeOnEnable_ = loop && isPlaying() && !paused_;
    Stop();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace paw
