// Stage7Controller: the common stage with cashiers, except that pizzas are made by the cashiers —
// never by the chefs or the main character — and carried to the customer by the cashier who made
// them.
#pragma once

#include "game/shop/StageController.h"

namespace paw::game {

class Stage7Controller : public StageController {
public:
    std::shared_ptr<OrderData> GetNextOrder(std::shared_ptr<ProductSlot>& slot) override;
    void UnlockProduct(const StageProductConfigData& row) override;
    Routine CallChefForProduct() override;
    void CharacterAction(Character* source) override;
    void RequestTask(Employee* staff) override;

    /// The production search for one kind of staff: cashiers look at pizzas only, the others at
    /// everything else; any other kind finds nothing (and is not answered).
    Routine GetProductSlot(CharacterType type, SlotCallback CallBack);
    using StageController::GetProductSlot;  // the search for every kind stays callable too
    /// Whether `type` of staff makes `product` here.
    static bool Makes(CharacterType type, ProductType product);

protected:
    /// The first idle cashier without a task for a pizza, else the first such chef.
    void WakeWorkerFor(ProductType product);
};

}  // namespace paw::game
