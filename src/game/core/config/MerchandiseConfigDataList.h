// MerchandiseConfigDataList: the merchandise table ("Configs/merchandise_config.json").
#pragma once

#include <vector>

#include "game/core/config/MerchandiseConfigData.h"

namespace paw::game {

struct MerchandiseConfigDataList {
    std::vector<MerchandiseConfigData> dataList;
};

}  // namespace paw::game
