// CosmeticConfigData: one cosmetic kind with the abilities it gains from Rare upward.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Enums.h"
#include "game/core/config/CosmeticAbilityConfigData.h"

namespace paw::game {

struct CosmeticConfigData {
    int32_t id = 0;
    CosmeticType type = CosmeticType::Hat;
    std::string name;
    CosmeticAbilityConfigData rare_ability;
    CosmeticAbilityConfigData epic_ability;
    CosmeticAbilityConfigData legendary_ability;
    CosmeticAbilityConfigData mystic_ability;
};

}  // namespace paw::game
