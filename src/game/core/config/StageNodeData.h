// StageNodeData: a stage's node on a world map.
#pragma once

#include <cstdint>

namespace paw::game {

struct StageNodeData {
    int32_t id = 0;
    float positionX = 0.0f;
    float positionY = 0.0f;
};

}  // namespace paw::game
