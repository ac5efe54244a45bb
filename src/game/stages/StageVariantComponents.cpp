// The variant stages take the common stage's template fields.
#include "game/stages/StageVariantComponents.h"

#include "game/shop/StageComponents.h"
#include "game/stages/Stage7Controller.h"

namespace paw::game {

void RegisterStageVariantComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterStageComponents();
    auto seven = ComponentRegistry::Register<Stage7Controller>("Stage7Controller");
    AddStageControllerFields(seven);
}

}  // namespace paw::game
