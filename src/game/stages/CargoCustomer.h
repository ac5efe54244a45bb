// CargoCustomer: a vehicle of the cargo stage. It drives up to the single order point, orders
// several products with several units each, parks in the waiting queue, and leaves once the last
// unit has been loaded. It shows its side until it passes a turning point, then its front.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/characters/Customer.h"
#include "game/shop/PointRoadController.h"
#include "game/stages/CarAnimationController.h"

namespace paw::game {

class Stage6Controller;

class CargoCustomer : public Customer {
public:
    static constexpr const char* kDriveAnimation = "Walk1_Back";
    /// Products an order may hold, and so entries of its bubble.
    static constexpr int kOrderEntries = 5;

    /// The queue point it was last sent to.
    Ref<PointRoadController> _CurrentPointRoad;
    /// Set once its order holds at least one product.
    bool _HaveOrder = false;
    /// Passed a turning point: shows its front.
    bool _Turn = false;
    /// The animation actually played.
    std::string _AnimationName;
    std::function<void()> _CompleteAnimationCallBack;
    /// The queue point it holds.
    Ref<PointRoadController> _CurrentQueueSlot;
    Ref<CarAnimationController> _CarAnimation;

    void SetTarget(SceneObject* target, CharacterWalkType walkType,
                   std::function<void()> reachToTargetCallback) override;
    void SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) override;
    void SetCharacterState(game::CharacterState state, SceneObject* target) override;
    void MakeOrderCompleteAction() override;
    /// A vehicle never turns to face where it drives.
    void CalcDirection(Vec2) override {}
    void SelectDestiation() override;
    void OrderProduct() override;
    SceneObject* GetEmployeePoint() const override;
    void OnTurnPoint() override { SetTurn(); }

    void SetCurrentQueueSlot(PointRoadController* slot) { _CurrentQueueSlot = slot; }
    /// Frees the queue point it holds.
    void EmptySlot();
    /// Drives to `Point` and waits there with its order.
    void GoToWaitingQueue(PointRoadController* Point);
    void SetTurn();
    void ResetTurn() { _Turn = false; }

    /// What `animName` plays as on a vehicle.
    static std::string VehicleAnimation(const std::string& animName, bool turned);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static Stage6Controller* Stage();
};

}  // namespace paw::game
