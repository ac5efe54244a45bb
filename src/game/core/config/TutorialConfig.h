// TutorialConfig: one step of the first-run tutorial.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Enums.h"

namespace paw::game {

struct TutorialConfig {
    int32_t id = 0;
    int32_t nextId = 0;
    TutorialType type = TutorialType::CameraFocus;
    int32_t stageId = 0;
    bool setParent = false;
    /// "parent|target", and for ObjectInteraction "parent|target|width|height".
    std::string param;
    bool toHomeScreen = false;
};

}  // namespace paw::game
