// AudioDevice: where sounds are played — loading clips by resource path and playing them on
// voices. The engine holds one device; without a sound device (headless, CI, tests) it is the
// silent one, which keeps every clip's length and every voice's timing, so the game behaves the
// same whether or not anything is heard.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace paw {

class AudioDevice {
public:
    /// A voice: a clip playing (or paused) on the device. 0 is no voice.
    using Voice = uint64_t;

    virtual ~AudioDevice() = default;

    /// The clip at resource path `path` (".wav" is added), loaded once and kept; null, with a log
    /// line (once), when there is none or it cannot be read.
    AudioClipPtr Load(const std::string& path);
    /// Starts `clip` from its beginning at `volume` (0 to 1).
    virtual Voice Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    /// Playing and not paused, or paused before its end; false once a non-looping clip has ended.
    virtual bool IsPlaying(Voice voice) const = 0;
    /// Everything the device outputs stops or goes on (the listener's pause).
    virtual void PauseAll(bool paused) = 0;
    virtual bool AllPaused() const = 0;
    /// A name for logs: "silent" or the driver's.
    virtual std::string Name() const = 0;

    /// The engine's device: the silent one until another is installed.
    static AudioDevice& Current();
    /// Installs `device` (null: back to a fresh silent one).
    static void Install(std::shared_ptr<AudioDevice> device);

protected:
    /// Forgets every loaded clip (a device frees its samples before it closes).
    void ClearClips() { clips_.clear(); }
    /// The clip of `path` read from the WAV file `file`; null with `error` set when it cannot be.
    virtual AudioClipPtr Decode(const std::string& path, const std::string& file, std::string& error) = 0;

private:
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace paw
