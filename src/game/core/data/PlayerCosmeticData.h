// PlayerCosmeticData: the player's cosmetic items, what is worn and the better-item markers.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/data/CosmeticData.h"

namespace paw::game {

struct PlayerCosmeticData {
    /// Owned items in the order obtained.
    std::vector<CosmeticData> Cosmetics;
    /// Ids (CosmeticData::Id) of the worn items, 0 for none.
    int32_t HatEquiped = 0;
    int32_t ClothEquiped = 0;
    int32_t UtensilEquiped = 0;
    /// Ids of owned items better than the reference item of their slot, 0 for none.
    int32_t BestHat = 0;
    int32_t BestCloth = 0;
    int32_t BestUtensil = 0;

    /// BestHat, BestCloth or BestUtensil for Hat, Clothes and Utensil; 0 for any other value.
    int32_t GetBestItemID(CosmeticType type) const;
    /// The owned item with `id`; null when none is owned (0 never names one).
    CosmeticData* Find(int32_t id);
    const CosmeticData* Find(int32_t id) const;
    /// Whether the item with `id` is worn in any slot.
    bool IsWorn(int32_t id) const {
        return id != 0 && (HatEquiped == id || ClothEquiped == id || UtensilEquiped == id);
    }

    bool operator==(const PlayerCosmeticData&) const = default;
};

}  // namespace paw::game
