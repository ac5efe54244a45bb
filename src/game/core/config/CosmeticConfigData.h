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

    /// The ability of a rarity's tier; none below Rare.
    const CosmeticAbilityConfigData* TierAbility(CosmeticRarity rarity) const {
        switch (rarity) {
            case CosmeticRarity::Rare:
                return &rare_ability;
            case CosmeticRarity::Epic:
                return &epic_ability;
            case CosmeticRarity::Legendary:
                return &legendary_ability;
            case CosmeticRarity::Mystic:
                return &mystic_ability;
            default:
                return nullptr;
        }
    }
};

}  // namespace paw::game
