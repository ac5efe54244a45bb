// MerchandiseConfigData: one permanent boost bought with diamonds (one row per type).
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Enums.h"

namespace paw::game {

struct MerchandiseConfigData {
    int32_t id = 0;
    MerchandiseType type = MerchandiseType::IncreaseTipRate;
    /// A format text: "{0}" becomes the current value × 100.
    std::string description;
    float baseValue = 0.0f;
    float upgradeValue = 0.0f;
    CurrencyType costType = CurrencyType::Gold;
    int32_t costValue = 0;
};

}  // namespace paw::game
