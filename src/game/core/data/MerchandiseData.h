// MerchandiseData: one merchandise boost the player has bought.
#pragma once

#include <cstdint>

#include "game/core/Enums.h"

namespace paw::game {

struct MerchandiseData {
    int32_t Level = 1;
    MerchandiseType Type = MerchandiseType::IncreaseTipRate;

    MerchandiseData() = default;
    /// A newly bought boost: level 1 of the given type.
    explicit MerchandiseData(MerchandiseType type) : Type(type) {}

    bool operator==(const MerchandiseData&) const = default;
};

}  // namespace paw::game
