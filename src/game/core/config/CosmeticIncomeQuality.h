// CosmeticIncomeQuality: income and level-up costs of one quality level of a rarity.
#pragma once

#include <cstdint>

#include "game/core/Enums.h"

namespace paw::game {

struct CosmeticIncomeQuality {
    int32_t max_level = 0;
    /// Income fraction at level 1.
    float base_value = 0.0f;
    /// Income fraction added per level above 1.
    float levelup_value = 0.0f;
    /// Cost factor: going from level L to L + 1 costs L × this.
    int32_t levelup_cost = 0;
    CurrencyType levelup_costtype = CurrencyType::Gold;
};

}  // namespace paw::game
