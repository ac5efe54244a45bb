// Customer: a figure that walks in from an entry point, claims a counter slot and waits there to
// be served; it goes back to its pool after leaving.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/Character.h"
#include "game/characters/CustomerOrder.h"
#include "game/core/Enums.h"
#include "game/shop/CustomerSlot.h"

namespace paw::game {

class PointRoadController;

class Customer : public Character {
public:
    static constexpr const char* kSelectDestination = "SelectDestiation";
    static constexpr const char* kSkins[4] = {"Pig", "Dog", "Dog2", "Rabbit"};

    int CustomerId() const { return customerId; }
    CustomerSlot* CurrentSlot() const { return currentSlot.get(); }
    const std::shared_ptr<CustomerSlot>& CurrentSlotRecord() const { return currentSlot; }
    void SetCurrentSlot(std::shared_ptr<CustomerSlot> slot) { currentSlot = std::move(slot); }
    std::map<ProductType, int>& ProductOrders() { return productOrders; }
    /// Units still owed.
    bool CheckOrder() const { return !productOrders.empty(); }

    /// The walker stands on `node`'s walkway point.
    void SetCurrentNode(SceneObject* node);

    // --- overridable operations added by customers, in slot order ---
    /// Claims a slot from the stage and walks there.
    virtual void SelectDestiation();
    /// Places the order (taken by a member of staff): the stage draws it, one order record per
    /// unit, and the bubble shows it.
    virtual void OrderProduct();
    /// Where a member of staff stands to serve this customer: the slot's staff point.
    virtual SceneObject* GetEmployeePoint() const;

    /// As the base without telling the stage; the state it is in changes nothing.
    void SetCharacterState(game::CharacterState state, SceneObject* target) override;
    void ReachToEmptySlot();
    /// One unit of `type` was handed over.
    void RemoveOrder(ProductType type);

    /// Entries of a bubble made for a template without one.
    static constexpr int kBubbleEntries = 4;
    Ref<CustomerOrder> customerOrder;

    bool _WaitingForProduce = false;
    bool _GoToEnd = false;
    bool _WaitingOnOrder = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Customers stand on the customers' side of the counter.
    void OnFrame() override;

    int customerId = 0;
    std::shared_ptr<CustomerSlot> currentSlot;
    std::map<ProductType, int> productOrders;
};

}  // namespace paw::game
