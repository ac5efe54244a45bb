// OrderDataMulti: one cargo vehicle's order — a production task for every unit not yet handed to
// a maker.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Enums.h"
#include "game/shop/TaskObjInfo.h"

namespace paw::game {

class CargoCustomer;

struct OrderDataMulti {
    Ref<CargoCustomer> _MainCargo;
    /// A task leaves as soon as a maker accepts it: empty means every unit is made or being made.
    std::vector<std::shared_ptr<TaskObjInfo>> _ListOrderData;

    OrderDataMulti() = default;
    /// One task per unit of `order` (amounts of 0 or less add none), for `cargo`.
    OrderDataMulti(CargoCustomer* cargo, const std::map<ProductType, int>& order);
    /// Appends `count` tasks for `type`. Each unit's order record takes the next order id of the
    /// stage record.
    void Add(ProductType type, int count);
};

}  // namespace paw::game
