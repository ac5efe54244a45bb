// AudioInfo: one registered sound — its type, the clip's resource path, whether it loops and how
// loud it plays.
#pragma once

#include <string>

#include "game/core/Enums.h"

namespace paw::game {

struct AudioInfo {
    AudioType type = AudioType::MaxValue;
    std::string resPath;
    bool loop = false;
    float volume = 1.0f;

    AudioInfo() = default;
    AudioInfo(AudioType t, std::string path, bool loops, float vol)
        : type(t), resPath(std::move(path)), loop(loops), volume(vol) {}
    AudioInfo(AudioType t, std::string path) : type(t), resPath(std::move(path)) {}
};

}  // namespace paw::game
