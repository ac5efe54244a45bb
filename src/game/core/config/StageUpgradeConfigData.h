// StageUpgradeConfigData: one shop upgrade a stage offers.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Enums.h"

namespace paw::game {

struct StageUpgradeConfigData {
    int32_t id = 0;
    std::string name;
    std::string description;
    ShopUpgradeType upgradeType = ShopUpgradeType::AddCustomer;
    /// Only read by the per-product kinds (ReduceProductTime, IncreaseProductCost).
    ProductType productTarget = ProductType::None;
    float upgradeValue = 0.0f;
    double upgradeCost = 0.0;
};

}  // namespace paw::game
