// StageProducts: what the shop upgrades and the player's progress have done to the products of a
// running stage — each product's price and production-time factors, how many time upgrades it has
// had, the sum of the levels reached, and the product under promotion.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/core/Enums.h"

namespace paw::game {

struct StageProductConfigData;

class StageProducts {
public:
    /// Every product of `products` at factor 1 and without upgrades; products of other stages go.
    void ResetFactors(const std::vector<StageProductConfigData>& products);

    // --- factors ---
    const std::map<ProductType, float>& TimeFactors() const { return timeFactors_; }
    const std::map<ProductType, int64_t>& CostFactors() const { return costFactors_; }
    /// Production-time upgrades bought per product.
    const std::map<ProductType, int>& TimeUpgradeCounts() const { return timeUpgrades_; }
    /// A product's factors; 1 for a product without an entry.
    float TimeFactorOf(ProductType type) const;
    int64_t CostFactorOf(ProductType type) const;
    /// A production-time upgrade: the product's time factor times `factor`, one more upgrade.
    void ReduceTime(ProductType type, float factor);
    /// A price upgrade of one product, or of all: the whole-number factor times `factor`.
    void RaiseCost(ProductType type, float factor);
    void RaiseAllCosts(float factor);
    /// Sets a factor outright (the console and tests set up prices and times this way).
    void SetCostFactor(ProductType type, int64_t factor) { costFactors_[type] = factor; }
    void SetTimeFactor(ProductType type, float factor) { timeFactors_[type] = factor; }

    // --- progress ---
    /// The sum of the levels of the products the player owns here.
    int TotalLevel() const { return totalLevel_; }
    void ResetTotalLevel() { totalLevel_ = 0; }
    void AddLevels(int levels) { totalLevel_ += levels; }

    // --- promotion ---
    /// The product under promotion while one runs, else None.
    ProductType Outstanding() const { return outstanding_; }
    void SetOutstanding(ProductType type) { outstanding_ = type; }

    /// Which production places of a product are open: the first always, one more per reached star
    /// threshold of `starUnlockSlot`.
    static int OpenPlaceCount(int stars, const std::vector<int32_t>& starUnlockSlot);

private:
    std::map<ProductType, float> timeFactors_;
    std::map<ProductType, int> timeUpgrades_;
    std::map<ProductType, int64_t> costFactors_;
    int totalLevel_ = 0;
    ProductType outstanding_ = ProductType::None;
};

}  // namespace paw::game
