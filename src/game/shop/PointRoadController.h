// PointRoadController: the payload of a walkway point — what the point is for and who occupies it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/Enums.h"
#include "game/stations/CookToolController.h"

namespace paw::game {

/// Sits on the same object as the point's PathNode. The route search ignores it; path following
/// and the staff read the point's role from it. On the cargo stage a queue point also records the
/// vehicle parked there (the cargo part lives beside the vehicle, in the stages).
class CargoCustomer;

class PointRoadController : public Behaviour {
public:
    NaviatorPointType PointType() const { return _PointType; }
    void SetPointType(NaviatorPointType type) { _PointType = type; }

    /// The station of this point, or null.
    CookToolController* CookTool() const { return _MainTool.Get(); }
    /// Making begins / ends at this point's station (only at a working spot, `Obj`).
    void ActivatedTool() {
        if (_PointType == NaviatorPointType::Obj && _MainTool) _MainTool->Activated();
    }
    void DeactivatedTool() {
        if (_PointType == NaviatorPointType::Obj && _MainTool) _MainTool->Deactivated();
    }

    Ref<CookToolController> _MainTool;

    /// The member of staff resting here, or null.
    Behaviour* RestingStaff() const { return _RestingStaff.Get(); }
    /// Null clears the claim.
    void SetEmployeeRestPoint(Behaviour* staff) { _RestingStaff = staff; }

    /// The cargo vehicle waiting here, or null.
    CargoCustomer* CurrentCargo() const;
    /// `cargo` leaves its previous queue place, parks here and drives here; none does nothing.
    void SetCargoCustomer(CargoCustomer* cargo);
    void EmptySlot() { _CurrentCargo.Reset(); }

private:
    NaviatorPointType _PointType = NaviatorPointType::None;
    Ref<Behaviour> _RestingStaff;
    Ref<CargoCustomer> _CurrentCargo;
};

}  // namespace paw::game
