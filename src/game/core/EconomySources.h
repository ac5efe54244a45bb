// EconomySources: where the economy formulas read the state they depend on: the save tree, the
// merchandise values, the cosmetic income and the running stage's factor tables. The managers
// that own those fill the slots in as they come up; an empty slot answers the value the game has
// before anything was bought or upgraded.
#pragma once

#include <functional>

#include "game/core/Enums.h"

namespace paw::game {

struct GameData;

struct EconomySources {
    /// The player's save tree (the game manager's); null before the boot loaded it.
    static inline std::function<GameData*()> gameData;
    /// The value of a merchandise boost; empty: the value of a boost not bought.
    static inline std::function<float(MerchandiseType)> merchandiseValue;
    /// A cosmetic attribute of the worn items; empty: the base value of the attribute.
    static inline std::function<float(CosmeticAttribute)> cosmeticAttribute;
    /// The cosmetics' total income bonus (0 = none).
    static inline std::function<float()> cosmeticTotalIncome;
    /// The running stage's price factor and production time factor of a product (1 = none).
    static inline std::function<float(ProductType)> productCostFactor;
    static inline std::function<float(ProductType)> productionTimeFactor;

    static void Reset() {
        gameData = nullptr;
        merchandiseValue = nullptr;
        cosmeticAttribute = nullptr;
        cosmeticTotalIncome = nullptr;
        productCostFactor = nullptr;
        productionTimeFactor = nullptr;
    }
};

}  // namespace paw::game
