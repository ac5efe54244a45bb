// A customer's identity, slot search and walk to its slot.
#include "game/characters/Customer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/navigation/MovementOnPath.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

// The base wires the template's gaps first. A bubble is built only when the template has none, and
// it is given this figure's renderer so that it can follow the figure's depth.
void Customer::OnCreate() {
    Character::OnCreate();
    if (!customerOrder) customerOrder = CustomerOrder::Make(object(), kBubbleEntries, Renderer());
}

void Customer::OnEnable() {
    // The stage's counter is raised before it is read, so a count of 0 gives id 1. Each enabling
    // takes a new number, and without a game manager the previous id stays.
    if (GameManager* gm = GameManager::Instance()) customerId = ++gm->gameData().CurrentStage.CustomerCount;
    object().SetName("Customer" + std::to_string(customerId));
    if (SkeletonAnimation* s = Skeleton()) {
        // The index must stay within 0 to 3. That holds as long as Range leaves out its upper
        // bound: draws of 1 to 4 become 0 to 3.
        s->SetSkin(kSkins[Random::Range(1, 5) - 1]);
        s->SetToSetupPose();
    }
    productOrders.clear();
    // The search waits for the length of one frame instead of running inside the enabling, so the
    // walker's starting point can still be set through SetCurrentNode before the walk is
    // requested.
    Invoke(kSelectDestination, Time::delta, [this] { SelectDestiation(); });
}

// The state returns to None because SetCharacterState ignores a repeated state: a reused figure
// still marked Idle would get no idle animation on reaching its next slot.
void Customer::OnDisable() {
    if (customerOrder) customerOrder->Hide();
    productOrders.clear();
    currentSlot.reset();
    CharacterState = game::CharacterState::None;
}

void Customer::SetCurrentNode(SceneObject* node) {
    MovementOnPath* walker = GuidingSystem();
    if (!walker) return;
    walker->SetCurrentNode(node ? node->GetComponent<PointRoadController>() : nullptr);
}

void Customer::SelectDestiation() {
    StageController* stage = StageManager::Current();
    if (!stage) return;
    // The slot is kept before the walk begins, since GetEmployeePoint reads it. If the stage has
    // none to give, the customer gets no walk request.
    currentSlot = stage->GetEmptyCustomerSlot(this);
    if (!currentSlot) return;
    SetTarget(currentSlot->customerPoint.Get(), CharacterWalkType::NormalWalk, [this] { ReachToEmptySlot(); });
}

void Customer::ReachToEmptySlot() {
    // The customer is already Idle when the stage hears of it, so whatever the stage does in
    // AddOrderTask acts on a figure that has finished walking.
    SetCharacterState(game::CharacterState::Idle, nullptr);
    if (StageController* stage = StageManager::Current()) stage->AddOrderTask(this);
}

void Customer::OrderProduct() {
    StageController* stage = StageManager::Current();
    if (!stage) return;
    productOrders = stage->GetOrderProduct();
    // One record is added per unit, all under this customer's id: two of one product and one of
    // another make three calls.
    for (const auto& [type, count] : productOrders)
        for (int i = 0; i < count; ++i) stage->AddOrder(customerId, type, this);
    _WaitingForProduce = true;
    if (customerOrder) customerOrder->SetCustomerProduct(productOrders);
    SetCharacterState(game::CharacterState::Order, nullptr);
}

void Customer::RemoveOrder(ProductType type) {
    auto it = productOrders.find(type);
    // A type leaves the map when its last unit is handed over, so 2 becomes 1 and stays, while 1
    // becomes 0 and is erased. CheckOrder relies on this, as it tests only whether the map is
    // empty. A type that was not ordered changes no count.
    if (it != productOrders.end() && --it->second <= 0) productOrders.erase(it);
    if (!customerOrder) return;
    if (productOrders.empty())
        customerOrder->Hide();
    else
        customerOrder->SetCustomerProduct(productOrders);
}

SceneObject* Customer::GetEmployeePoint() const { return currentSlot ? currentSlot->employeePoint.Get() : nullptr; }

void Customer::SetCharacterState(game::CharacterState state, SceneObject* /*target*/) {
    if (state == CharacterState) return;
    CharacterState = state;
    if (state == game::CharacterState::Idle || state == game::CharacterState::Order)
        SetAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {});
}

void Customer::OnFrame() {
    if (Renderer2D* r = Renderer()) r->sortingOrder = CustomerSideSortingOrder(Height(), _Layer);
}

}  // namespace paw::game
