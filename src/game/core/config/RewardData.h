// RewardData: one reward of a store entry or a stage completion; a Cosmetic reward names its item
// in `data` as "id|rarity|quality".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/Enums.h"
#include "game/core/data/CosmeticData.h"

namespace paw::game {

struct RewardData {
    RewardType type = RewardType::OpenWoodenBox;
    int32_t value = 0;
    std::string data;

    /// The item `data` names, at level 1 and not yet the player's; none unless `data` is exactly
    /// three "|"-separated parts: an integer id, a rarity name (any case) and a quality level of 0
    /// or more.
    std::optional<CosmeticData> GetCosmeticData() const;
};

}  // namespace paw::game
