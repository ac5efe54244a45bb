// StoreConfigDataList: the store table ("Configs/store_config.json").
#pragma once

#include <vector>

#include "game/core/config/CosmeticRarityRate.h"
#include "game/core/config/StoreConfigData.h"

namespace paw::game {

struct StoreConfigDataList {
    std::vector<StoreConfigData> suitcase;
    std::vector<StoreConfigData> special;
    /// The first reward's value is the most diamonds the piggy bank holds.
    StoreConfigData pig_bank;
    std::vector<StoreConfigData> booster;
    std::vector<StoreConfigData> gems;
    /// Rows 0, 1 and 2 are the draw rates of the wooden, iron and diamond suitcases.
    std::vector<CosmeticRarityRate> rates;
};

}  // namespace paw::game
