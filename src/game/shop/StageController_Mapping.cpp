// The walkway routine: the staff's graph, the customers' graph and the cashiers' graph, one after
// the other.
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/StageController.h"

namespace paw::game {

namespace {
bool ConsentShowing() {
    const GameManager* gm = GameManager::Existing();
    return gm && gm->bootState() == BootState::Consent;
}
}  // namespace

Routine StageController::CheckMapping(std::function<void()> callback) {
    return CheckMappingRoutine(Ref<StageController>(this), std::move(callback));
}

Routine StageController::BuildGraph(Ref<PathFindingSystem> graph) {
    if (!graph) co_return;
    co_await graph->AddChildNode();
}

Routine StageController::CheckMappingRoutine(Ref<StageController> self, std::function<void()> callback) {
    // The walkways wait while the consent question is open.
    if (ConsentShowing()) co_await WaitUntil{[] { return !ConsentShowing(); }};
    if (!self) co_return;
    co_await BuildGraph(self->_EmployeePath);
    Log::Debug("Employes map Complete");
    co_await NextFrame{};
    if (!self) co_return;
    co_await BuildGraph(self->_CustomerPath);
    Log::Debug("Customer map Complete");
    co_await NextFrame{};
    if (!self) co_return;
    if (self->_CasherPath) {
        co_await BuildGraph(self->_CasherPath);
        Log::Debug("Casher map Complete");
    }
    if (self && callback) callback();
}

}  // namespace paw::game
