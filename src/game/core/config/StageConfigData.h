// StageConfigData: the table of one stage (products, shop upgrades, order rates, reward).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/config/RewardData.h"
#include "game/core/config/StageProductConfigData.h"
#include "game/core/config/StageUpgradeConfigData.h"

namespace paw::game {

struct StageConfigData {
    int32_t id = 0;
    std::string name;
    std::vector<StageProductConfigData> products;
    std::vector<StageUpgradeConfigData> upgrades;
    int32_t maxProductLevel = 0;
    int32_t completeLevel = 0;
    /// Ascending percent thresholds: units of one product = 1 + thresholds below a roll of 0..99.
    std::vector<int32_t> orderCountRate;
    /// Ascending percent thresholds for the number of kinds in an order, chosen by how many
    /// products are unlocked (1, 2, 3, 4 or more).
    std::vector<int32_t> orderTypeCountRate1;
    std::vector<int32_t> orderTypeCountRate2;
    std::vector<int32_t> orderTypeCountRate3;
    std::vector<int32_t> orderTypeCountRate4;
    RewardData expandReward;
};

}  // namespace paw::game
