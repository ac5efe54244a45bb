// CosmeticAbilityConfigData: the ability a cosmetic kind gains at one rarity tier.
#pragma once

#include <string>

#include "game/core/Enums.h"

namespace paw::game {

struct CosmeticAbilityConfigData {
    CosmeticAbilities ability = CosmeticAbilities::IncreaseMainProductionSpeed;
    /// The tier the ability belongs to; used for colouring.
    CosmeticRarity rarity = CosmeticRarity::Common;
    /// A format text: "{0}" becomes `value` × 100.
    std::string description;
    /// A fraction: 0.05 is 5 %.
    float value = 0.0f;

    CosmeticAbilityConfigData() = default;
    /// The cosmetic manager sums abilities into copies, so a table row is never changed.
    CosmeticAbilityConfigData(const CosmeticAbilityConfigData& other)
        : ability(other.ability), rarity(other.rarity), description(other.description), value(other.value) {}
    CosmeticAbilityConfigData& operator=(const CosmeticAbilityConfigData& other) = default;
};

}  // namespace paw::game
