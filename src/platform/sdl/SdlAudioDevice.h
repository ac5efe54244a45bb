// SdlAudioDevice: the audio device over SDL_mixer — clips as mixer chunks, voices on mixer
// channels. Opening it falls back to SDL's dummy driver when there is no sound device, and to the
// silent device when even that fails.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace paw {

struct SdlMixer;

class SdlAudioDevice final : public AudioDevice {
public:
    /// The mixer's device, or the silent one; `note` says which and why.
    static std::shared_ptr<AudioDevice> Open(std::string& note);
    ~SdlAudioDevice() override;

    Voice Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void PauseAll(bool paused) override;
    bool AllPaused() const override { return allPaused_; }
    std::string Name() const override { return driver_; }

protected:
    AudioClipPtr Decode(const std::string& path, const std::string& file, std::string& error) override;

private:
    SdlAudioDevice(const SdlMixer& mix, std::string driver);
    /// The channel a voice still owns, or −1 (the channel finished or went to another voice).
    int Channel(Voice voice) const;

    const SdlMixer& mix_;
    std::string driver_;
    /// Per channel: the voice playing there (0: none) and whether it was paused by its voice.
    std::vector<Voice> channelVoice_;
    std::vector<bool> channelPaused_;
    Voice next_ = 1;
    bool allPaused_ = false;
};

}  // namespace paw
