// The engine's audio device and the clips loaded through it.
#include "engine/audio/AudioDevice.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace paw {

namespace {
std::shared_ptr<AudioDevice>& Installed() {
    // Built at first use, so a device is there however early the first caller comes.
    static std::shared_ptr<AudioDevice> device = std::make_shared<SilentAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& AudioDevice::Current() { return *Installed(); }

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
    // Null is replaced here, so Current() can dereference without a check. A reference taken from
    // it earlier should not be kept across this call, as the old device may be destroyed.
    Installed() = device ? std::move(device) : std::make_shared<SilentAudioDevice>();
}

AudioClipPtr AudioDevice::Load(const std::string& path) {
    // The kept entry may be null: a path that failed once returns null again without another look
    // at the files.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    AudioClipPtr clip;
    if (auto file = Content::Resolve(path + ".wav")) {
        std::string error;
        clip = Decode(path, *file, error);
        if (!clip) Log::Error("Sound '" + path + "' cannot be read: " + error);
    } else {
        Log::Error("Sound '" + path + "' not found (" + path + ".wav is in no content folder)");
    }
    clips_[path] = clip;  // a missing clip is reported once
    return clip;
}

}  // namespace paw
