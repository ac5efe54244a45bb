// A member of staff's state changes, idle poses and layer.
#include "game/characters/Employee.h"

#include "engine/render/Renderer2D.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

void Employee::SetCharacterState(game::CharacterState state, bool checkTask, float delay) {
    CharacterState = state;
    if (state == game::CharacterState::Idle) DoIdle();
    if (!checkTask) return;
    CancelInvoke(kCheckTask);
    Invoke(kCheckTask, delay, [this] { CheckTask(); });
}

void Employee::DoIdle() { StartRoutine(ChangeAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {})); }

void Employee::DoSleep() { StartRoutine(ChangeAnimation(Constants::ANIMNAME_SLEEP, true, {})); }

void Employee::CheckTask() {
    CharacterState = game::CharacterState::Idle;
    if (StageController* stage = StageManager::Current()) stage->CharacterAction(this);
}

void Employee::ChangeLayer(bool ToCustomer) {
    if (Renderer2D* r = Renderer()) r->SetSortingLayer(ToCustomer ? "CustomerRender" : "EmployeeRender");
}

Routine Employee::ChangeAnimation(std::string name, bool loop, std::function<void()> finishCallback) {
    return ChangeAnimationRoutine(Ref<Employee>(this), std::move(name), loop, std::move(finishCallback));
}

Routine Employee::ChangeAnimationRoutine(Ref<Employee> self, std::string name, bool loop,
                                         std::function<void()> finishCallback) {
    if (!self || !self->Skeleton()) co_return;
    co_await FixedStep();
    if (!self) co_return;
    self->SetAnimation(name, loop, std::move(finishCallback));
}

void Employee::OnDisable() {
    CancelInvoke(kCheckTask);
    _MainTask.reset();
    orderMaking.reset();
}

}  // namespace paw::game
