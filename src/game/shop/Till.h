// Till: what a unit sells for on a running stage and what its hand-over pays — the gold, the
// coin effect at the counter, and every so many units a tip coin.
#pragma once

#include "game/core/Enums.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

struct CustomerSlot;
struct ProductData;
struct StageConfigData;
struct StageEvents;
class StageProducts;

class Till {
public:
    /// Reads the stage's table and factors and reports to its events; all three outlive the till.
    Till(const StageConfigData& config, const StageProducts& products, StageEvents& events)
        : config_(&config), products_(&products), events_(&events) {}

    /// The player's record of a product of the current stage, or null.
    static ProductData* PlayerProduct(ProductType type);
    /// The item price and production time of `type`: the player's record, or for a product shown
    /// before it is bought (a new stage's first customer) the table's start values.
    double ProductCost(ProductType type) const;
    float ProductTime(ProductType type) const;
    /// The gold one unit of `type` pays.
    double UnitPrice(ProductType type) const;

    /// What one handed-over unit does at `slot`: the unit back to its pool, the gold, the save,
    /// the coin effect and tip at the slot's tip point, the sounds.
    void PayForUnit(const CustomerSlot* slot, ProductType type, SceneObject* product);
    /// Units handed over since the last tip coin.
    int GuestCountToTip() const { return guestCountToTip_; }

private:
    const StageConfigData* config_;
    const StageProducts* products_;
    StageEvents* events_;
    int guestCountToTip_ = 0;
};

}  // namespace paw::game
