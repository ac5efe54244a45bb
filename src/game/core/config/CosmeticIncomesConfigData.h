// CosmeticIncomesConfigData: the income rows of one rarity, indexed by an item's quality level.
#pragma once

#include <vector>

#include "game/core/Enums.h"
#include "game/core/config/CosmeticIncomeQuality.h"

namespace paw::game {

struct CosmeticIncomesConfigData {
    CosmeticRarity rarity = CosmeticRarity::Common;
    std::vector<CosmeticIncomeQuality> qualities;
};

}  // namespace paw::game
