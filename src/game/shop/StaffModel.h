// StaffModel: who does what on a stage, chosen once when the stage starts from its number. The
// small shops (stages 1 to 4) have waiters: they and the main character take orders, make the
// products and carry them to the customers. The larger shops (from stage 5) have a kitchen:
// cashiers take orders and carry, chefs and the main character make the products.
#pragma once

#include "game/core/Enums.h"

namespace paw::game {

class StaffModel {
public:
    /// The first stage with a kitchen: cashiers at the counter, chefs behind it.
    static constexpr int kFirstKitchenStage = 5;

    /// A stage not started yet has waiters.
    StaffModel() = default;
    static StaffModel ForStage(int stageId) { return StaffModel(stageId >= kFirstKitchenStage); }

    /// Whether cashiers take the orders and chefs make the products.
    bool HasKitchen() const { return kitchen_; }
    /// The kind that takes orders (the main character never does on a stage with a kitchen).
    CharacterType OrderTaker() const { return kitchen_ ? CharacterType::Casher : CharacterType::Employee; }
    /// The kind that makes the products and whose list the main character joins.
    CharacterType Maker() const { return kitchen_ ? CharacterType::Chef : CharacterType::Employee; }

private:
    explicit StaffModel(bool kitchen) : kitchen_(kitchen) {}

    bool kitchen_ = false;
};

}  // namespace paw::game
