// StageData: the player's progress inside the current stage.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/Constants.h"
#include "game/core/data/ProductData.h"

namespace paw::game {

struct StageData {
    /// Gold of this stage; it does not carry over to the next one.
    double Gold = static_cast<double>(Constants::GOLD_FIRST);
    /// Customers spawned / orders created so far in this stage (each takes the incremented value).
    int32_t CustomerCount = 0;
    int32_t OrderCount = 0;
    /// Unlocked products in unlock order.
    std::vector<ProductData> CurrentProducts;
    /// Shop upgrades bought in this stage, in purchase order.
    std::vector<int32_t> CurrentUpgradeIds;

    bool operator==(const StageData&) const = default;
};

}  // namespace paw::game
