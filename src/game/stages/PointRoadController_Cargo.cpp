// The queue part of a walkway point on the cargo stage: which vehicle is parked there.
#include "game/shop/PointRoadController.h"
#include "game/stages/CargoCustomer.h"

namespace paw::game {

CargoCustomer* PointRoadController::CurrentCargo() const { return _CurrentCargo.Get(); }

void PointRoadController::SetCargoCustomer(CargoCustomer* cargo) {
    if (!cargo) return;
    cargo->EmptySlot();
    _CurrentCargo = cargo;
    cargo->GoToWaitingQueue(this);
    cargo->SetCurrentQueueSlot(this);
}

}  // namespace paw::game
