// Employee: a member of staff — waiter, chef or cashier by CharacterType — and the base of the
// player's own cat. It holds at most one task; the stage decides which.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/characters/Character.h"
#include "game/shop/OrderData.h"
#include "game/shop/TaskInfo.h"

namespace paw::game {

class PointRoadController;

class Employee : public Character {
public:
    static constexpr const char* kCheckTask = "CheckTask";

    std::shared_ptr<OrderData> orderMaking;
    bool _NearOrderPosition = false;
    Ref<SceneObject> _OrderPosition;
    Ref<SceneObject> _CookToolPosition;
    Ref<SceneObject> _CoinPosition;
    bool _OnBackSide = false;
    Ref<PointRoadController> _CurrentRestPoint;

    const std::shared_ptr<TaskInfo>& MainTask() const { return _MainTask; }
    void EmptyTask() { _MainTask.reset(); }
    NaviatorPointType DestinationPoint() const { return _DestinationPoint; }

    /// The state, the idle pose for Idle, and with `checkTask` a task check `delay` seconds later
    /// (a check already scheduled is replaced).
    virtual void SetCharacterState(game::CharacterState state, bool checkTask, float delay);
    using Character::SetCharacterState;
    virtual void DoIdle();
    void DoSleep() override;
    /// Idle without an animation, then the stage's CharacterAction.
    void CheckTask();
    /// The sorting layer: "CustomerRender" on the customers' side of the counter.
    void ChangeLayer(bool ToCustomer) override;
    /// Waits for the next fixed step, then plays `name` on track 0.
    Routine ChangeAnimation(std::string name, bool loop, std::function<void()> finishCallback);

protected:
    void OnDisable() override;

    std::shared_ptr<TaskInfo> _MainTask;
    NaviatorPointType _DestinationPoint = NaviatorPointType::None;

private:
    static Routine ChangeAnimationRoutine(Ref<Employee> self, std::string name, bool loop,
                                          std::function<void()> finishCallback);
};

}  // namespace paw::game
