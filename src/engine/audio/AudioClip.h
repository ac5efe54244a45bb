// AudioClip: a loaded sound — its resource path, its length, and what the audio device keeps of
// it to play it.
#pragma once

#include <memory>
#include <string>

namespace paw {

struct AudioClip {
    /// Resource path without extension ("Sounds/Meow1").
    std::string path;
    /// Seconds.
    float length = 0.0f;
    /// The device's own copy of the samples (null for a device that plays nothing).
    std::shared_ptr<void> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace paw
