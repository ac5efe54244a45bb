// TipMultiplierConfigDataList: the tip table ("Configs/tipmultiplier_config.json"), rows in
// ascending time.
#pragma once

#include <vector>

#include "game/core/config/TipMultiplierConfigData.h"

namespace paw::game {

struct TipMultiplierConfigDataList {
    std::vector<TipMultiplierConfigData> dataList;
};

}  // namespace paw::game
