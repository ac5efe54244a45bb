// ProductData: one unlocked product of the current stage.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/Enums.h"

namespace paw::game {

// The field `ProductType` shares its name with the enumeration, as in the save file, so inside
// this struct the type is always written `game::ProductType`.
struct ProductData {
    game::ProductType ProductType = game::ProductType::None;
    /// Display name, copied from the stage table.
    std::string ProductName;
    int32_t ProductLevel = 1;
    /// Price of one item at the current level (a whole number).
    double ProductCost = 0.0;
    /// Gold price of the next level: `upgradeCost` rounded.
    double ProductUpgradeCost = 0.0;
    /// Base production time of one item in seconds, from the stage table.
    float ProductTime = 0.0f;
    /// The unrounded running upgrade price from which the next one is computed.
    double upgradeCost = 0.0;

    /// Level 1, everything else zero or empty (also what a file's list entry starts from).
    ProductData() = default;
    /// From a product type alone: level 1, everything else zero or empty.
    explicit ProductData(game::ProductType type) : ProductType(type) {}
    /// From the type and name of a stage table row: level 1, everything else zero.
    ProductData(game::ProductType type, std::string name) : ProductType(type), ProductName(std::move(name)) {}

    static ProductData FromTypeAndName(game::ProductType type, std::string name) {
        return ProductData(type, std::move(name));
    }

    bool operator==(const ProductData&) const = default;
};

}  // namespace paw::game
