// Registration of the stage's components: the controller with its slot records, the product
// labels, the background fit and the camera.
#pragma once

#include <tuple>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRecords.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageController.h"
#include "game/ui/FitScreenBackGround.h"
#include "game/ui/ProductCanvas.h"

namespace paw {

// These specialisations sit in the namespace of the primary template, as the language requires,
// and come before AddStageControllerFields so that they are visible where the slot fields are
// registered.
template <>
struct RecordDescription<game::CustomerSlot> {
    using S = game::CustomerSlot;
    // Pairs each template name with a pointer to the member it fills. The return type is deduced
    // because each record gives a different tuple type, so the body has to stay in the header.
    static auto Fields() {
        return std::make_tuple(
            RecordField("row", &S::row), RecordField("customerPoint", &S::customerPoint),
            RecordField("customerDirection", &S::customerDirection), RecordField("employeePoint", &S::employeePoint),
            RecordField("employeeDirection", &S::employeeDirection), RecordField("tipPoint", &S::tipPoint));
    }
};

// Describes one group of extra counter places. The groups load into additionSlots, apart from the
// places that are open from the start.
template <>
struct RecordDescription<game::AdditionCustomerSlot> {
    using S = game::AdditionCustomerSlot;
    static auto Fields() { return std::make_tuple(RecordField("parent", &S::parent), RecordField("slots", &S::slots)); }
};

template <>
struct RecordDescription<game::ProductSlot> {
    using S = game::ProductSlot;
    // Members left out of this list cannot be reached by name through the description, so a new
    // template value needs an entry here as well as a member.
    static auto Fields() {
        return std::make_tuple(RecordField("index", &S::index), RecordField("isOpen", &S::isOpen),
                               RecordField("productType", &S::productType), RecordField("table", &S::table),
                               RecordField("productPoint", &S::productPoint),
                               RecordField("productDirection", &S::productDirection));
    }
};

// A template without these records leaves deliverySlots empty, and makers then have no table to
// carry a finished unit to.
template <>
struct RecordDescription<game::DeliverySlot> {
    using S = game::DeliverySlot;
    static auto Fields() {
        return std::make_tuple(RecordField("takePoint", &S::takePoint), RecordField("getPoint", &S::getPoint),
                               RecordField("productPoint", &S::productPoint));
    }
};

// Labels are held by value in the controller, while the slot records are held through shared
// pointers. Their order in the template matters: the tutorial check at the staff's start looks at
// the first label.
template <>
struct RecordDescription<game::ProductLabel> {
    using S = game::ProductLabel;
    static auto Fields() {
        return std::make_tuple(RecordField("productType", &S::productType),
                               RecordField("productCanvas", &S::productCanvas));
    }
};

}  // namespace paw

namespace paw::game {

/// The stage's template fields, for the common controller and its variants (the only writer of the
/// controller's template fields; the customer limit's starting value goes to its roster).
template <typename C>
ComponentRegistration<C>& AddStageControllerFields(ComponentRegistration<C>& reg) {
    // The fields are private to StageController, which names this function a friend. The customer
    // limit has no member of its own, so a setter passes it to the roster; the start-up sets the
    // other limits and leaves that one alone.
    return reg.Field("customerEnterPoint", &StageController::customerEnterPoint)
        .Field("customerExitPoint", &StageController::customerExitPoint)
        .Field("employeePoints", &StageController::employeePoints)
        .Field("chefPoints", &StageController::chefPoints)
        .Field("casherPoints", &StageController::casherPoints)
        .Field("_RestPoint", &StageController::_RestPoint)
        .Field("_RestPointCasher", &StageController::_RestPointCasher)
        .Field("topEdge", &StageController::topEdge)
        .Field("bottomEdge", &StageController::bottomEdge)
        .Field("customerSlots", &StageController::customerSlots)
        .Field("additionSlots", &StageController::additionSlots)
        .Field("productSlots", &StageController::productSlots)
        .Field("deliverySlots", &StageController::deliverySlots)
        .Field("productLabels", &StageController::productLabels)
        .Setter("limitCustomer",
                [](StageController& stage, int limit) { stage.roster_.SetLimit(CharacterType::Customer, limit); })
        .Field("_CustomerPath", &StageController::_CustomerPath)
        .Field("_EmployeePath", &StageController::_EmployeePath)
        .Field("_CasherPath", &StageController::_CasherPath)
        .Field("_FittingBG", &StageController::_FittingBG);
}

/// The sorting layers of a shop, back to front.
void SetShopSortingLayers();
// Registers the common controller but not its variants.
void RegisterStageComponents();

}  // namespace paw::game
