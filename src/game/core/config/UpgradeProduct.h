// UpgradeProduct: one explicit price row of a product (stages 1 and 2 price their levels by table).
#pragma once

#include <cstdint>

namespace paw::game {

struct UpgradeProduct {
    int32_t level = 0;
    double costUpgrade = 0.0;
    double revenue = 0.0;
};

}  // namespace paw::game
