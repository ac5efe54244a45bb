// CosmeticData: one cosmetic item the player owns.
#pragma once

#include <cstdint>

#include "game/core/Enums.h"

namespace paw::game {

struct CosmeticData {
    /// The player's own number for the item, from GameData::CosmeticIndex; 0 until it is added.
    int32_t Id = 0;
    /// Row id in the cosmetic table.
    int32_t CosmeticId = 0;
    CosmeticRarity Rarity = CosmeticRarity::Common;
    int32_t QualityLevel = 0;
    int32_t Level = 1;
    int32_t TotalUpgradeCost = 0;

    CosmeticData() = default;
    /// A new item of a table row: level 1, Id 0 until the game manager adds it to the player.
    CosmeticData(int32_t cosmeticId, CosmeticRarity rarity, int32_t qualityLevel)
        : CosmeticId(cosmeticId), Rarity(rarity), QualityLevel(qualityLevel) {}

    /// Of the same kind, rarity and quality: the items a merge takes together.
    bool SameStep(const CosmeticData& other) const {
        return CosmeticId == other.CosmeticId && Rarity == other.Rarity && QualityLevel == other.QualityLevel;
    }

    bool operator==(const CosmeticData&) const = default;
};

}  // namespace paw::game
