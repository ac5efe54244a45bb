// CosmeticConfigDataList: the cosmetic table ("Configs/cosmetic_config.json"): kinds and incomes.
#pragma once

#include <vector>

#include "game/core/config/CosmeticConfigData.h"
#include "game/core/config/CosmeticIncomesConfigData.h"

namespace paw::game {

struct CosmeticConfigDataList {
    std::vector<CosmeticConfigData> dataList;
    std::vector<CosmeticIncomesConfigData> incomes;
};

}  // namespace paw::game
