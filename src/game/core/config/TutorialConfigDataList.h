// TutorialConfigDataList: the tutorial table ("Configs/tutorial_config.json").
#pragma once

#include <vector>

#include "game/core/config/TutorialConfig.h"

namespace paw::game {

struct TutorialConfigDataList {
    std::vector<TutorialConfig> dataList;
};

}  // namespace paw::game
