/*
 * Keeps per-product multipliers in maps keyed by product type. ResetFactors fills them for a
 * stage's product rows, the upgrade calls multiply the entries, and the lookups fall back to 1 for
 * a product without an entry.
 */
#include "game/shop/StageProducts.h"

#include "game/core/config/StageConfigData.h"

namespace paw::game {

void StageProducts::ResetFactors(const std::vector<StageProductConfigData>& products) {
    timeFactors_.clear();
    costFactors_.clear();
    timeUpgrades_.clear();
    for (const auto& row : products) {
        timeFactors_[row.product] = 1.0f;
        costFactors_[row.product] = 1;
        timeUpgrades_[row.product] = 0;
    }
}

float StageProducts::TimeFactorOf(ProductType type) const {
    auto it = timeFactors_.find(type);
    return it != timeFactors_.end() ? it->second : 1.0f;
}

int64_t StageProducts::CostFactorOf(ProductType type) const {
    auto it = costFactors_.find(type);
    return it != costFactors_.end() ? it->second : 1;
}

void StageProducts::ReduceTime(ProductType type, float factor) {
    timeFactors_[type] *= factor;
    timeUpgrades_[type] += 1;
}

void StageProducts::RaiseCost(ProductType type, float factor) {
    // The result is cut to a whole number at every upgrade: 3 times 1.5 is stored as 4.
    costFactors_[type] = static_cast<int64_t>(static_cast<double>(costFactors_[type]) * factor);
}

void StageProducts::RaiseAllCosts(float factor) {
    for (auto& [type, cost] : costFactors_) cost = static_cast<int64_t>(static_cast<double>(cost) * factor);
}

// Takes the last threshold reached: with {1, 3, 5} and 3 stars that is index 1, giving 3 places.
// With none reached, -1 + 2 leaves one.
int StageProducts::OpenPlaceCount(int stars, const std::vector<int32_t>& starUnlockSlot) {
    int last = -1;
    for (size_t i = 0; i < starUnlockSlot.size(); ++i)
        if (starUnlockSlot[i] <= stars) last = static_cast<int>(i);
    return last + 2;
}

}  // namespace paw::game
