// StoreConfigData: one store entry (suitcase, pack, piggy bank, booster or gem pack).
#pragma once

#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/config/RewardData.h"

namespace paw::game {

struct StoreConfigData {
    std::string product_id;
    std::string name;
    StoreItemType type = StoreItemType::None;
    CurrencyType cost_type = CurrencyType::Gold;
    /// The price as text: an integer amount for the in-game currencies, shown as is for money.
    std::string cost_value;
    /// A fraction, shown as a badge.
    float discount = 0.0f;
    std::vector<RewardData> rewards;
};

}  // namespace paw::game
