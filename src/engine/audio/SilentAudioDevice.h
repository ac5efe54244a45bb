// SilentAudioDevice: plays nothing, but reads each clip's length from its WAV file and runs every
// voice on the game's unscaled clock, so sources start, end, loop and pause as they would aloud.
#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace paw {

class SilentAudioDevice final : public AudioDevice {
public:
    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void PauseAll(bool paused) override { allPaused_ = paused; }
    bool AllPaused() const override { return allPaused_; }
    std::string Name() const override { return "silent"; }

    /// For tests: what a voice plays and how loud, or null when it has stopped.
    struct VoiceState {
        AudioClipPtr clip;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        double started = 0.0;  // unscaled seconds
        double pausedAt = 0.0;
    };
    const VoiceState* Find(Voice voice) const;
    /// Voices started so far (stopped ones included), for tests.
    uint64_t Started() const { return next_ - 1; }

protected:
    AudioClipPtr Decode(const std::string& path, const std::string& file, std::string& error) override;

private:
    static double Now();
    std::map<Voice, VoiceState> voices_;
    Voice next_ = 1;
    bool allPaused_ = false;
};

}  // namespace paw
