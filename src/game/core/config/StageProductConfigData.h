// StageProductConfigData: one product a stage sells, with its start values and price rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/config/UpgradeProduct.h"

namespace paw::game {

struct StageProductConfigData {
    ProductType product = ProductType::None;
    std::string productName;
    double unlockCost = 0.0;
    double startCost = 0.0;
    float startProductionTime = 0.0f;
    double startUpgradeCost = 0.0;
    std::vector<UpgradeProduct> upgrades;
    /// Star counts at which further production places open: 1, 2, 3... in order.
    std::vector<int32_t> starUnlockSlot;
};

}  // namespace paw::game
