// CosmeticRarityRate: cumulative percent bounds of a suitcase's rarity draw.
#pragma once

#include <cstdint>

namespace paw::game {

struct CosmeticRarityRate {
    int32_t common = 0;
    int32_t uncommon = 0;
    int32_t rare = 0;
    int32_t epic = 0;
};

}  // namespace paw::game
