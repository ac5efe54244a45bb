// WebAudioDevice: the audio device over the page's Web Audio (web/library.js). A clip's length is
// read from its WAV header at once; the page decodes its samples in the background, and a voice
// asked for before they are ready (or before the first tap lets the page make sound) does not
// play (0), as the browser would have it.
#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"

namespace paw {

class WebAudioDevice final : public AudioDevice {
public:
    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void PauseAll(bool paused) override;
    bool AllPaused() const override { return allPaused_; }
    std::string Name() const override { return "webaudio"; }

protected:
    AudioClipPtr Decode(const std::string& path, const std::string& file, std::string& error) override;

private:
    bool allPaused_ = false;
};

}  // namespace paw
