// AudioSource: a component that plays one clip at a time on the engine's audio device — looping or
// once, at a volume, pausable. Disabling it stops the sound; enabling it again starts a loop that
// was playing from its beginning.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace paw {

enum class AudioRolloff { Logarithmic, Linear };

class AudioSource final : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;

    float volume() const { return volume_; }
    /// Clamped to 0..1; reaches a sound already playing.
    void SetVolume(float volume);

    /// Starts the clip from its beginning (nothing without a clip, or while disabled).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Sounding or paused before its end.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioDevice::Voice voice_ = 0;
    float volume_ = 1.0f;
    bool paused_ = false;
    bool resumeOnEnable_ = false;
};

/// The listener: pausing it pauses all audio output.
struct AudioListener {
    static void SetPause(bool paused) { AudioDevice::Current().PauseAll(paused); }
    static bool pause() { return AudioDevice::Current().AllPaused(); }
};

}  // namespace paw
