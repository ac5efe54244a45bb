// BuffRevenueData: one timed revenue multiplier and the Unix time it ends.
#pragma once

#include <cstdint>

#include "game/core/Enums.h"

namespace paw::game {

struct BuffRevenueData {
    /// Only x2Revenue, x5Revenue and AdsRewardRevenue are ever stored.
    RewardType BuffType = RewardType::OpenWoodenBox;
    int64_t EndTime = 0;

    BuffRevenueData() = default;
    BuffRevenueData(RewardType buffType, int64_t endTime) : BuffType(buffType), EndTime(endTime) {}

    bool operator==(const BuffRevenueData&) const = default;
};

}  // namespace paw::game
