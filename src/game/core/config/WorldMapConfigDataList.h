// WorldMapConfigDataList: the world map table ("Configs/worldmap_config.json").
#pragma once

#include <vector>

#include "game/core/config/WorldMapConfig.h"

namespace paw::game {

struct WorldMapConfigDataList {
    std::vector<WorldMapConfig> dataList;
};

}  // namespace paw::game
