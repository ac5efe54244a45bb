// Layout controllers join the rebuilder while live.
#include "engine/ui/UiLayoutController.h"

#include "engine/ui/UiLayoutRebuilder.h"

namespace paw {

void UiLayoutController::OnEnable() {
    dirty_ = true;
    UiLayoutRebuilder::Register(*this);
}

void UiLayoutController::OnDisable() { UiLayoutRebuilder::Unregister(*this); }

}  // namespace paw
