// WorldMapConfig: one world map and the stages drawn on it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/config/StageNodeData.h"

namespace paw::game {

struct WorldMapConfig {
    int32_t mapId = 0;
    std::vector<StageNodeData> stages;
};

}  // namespace paw::game
