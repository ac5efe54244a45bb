// The variant stages take the common stage's template fields; the cargo stage adds its points,
// and its vehicles their body.
#include "game/stages/StageVariantComponents.h"

#include "game/characters/CharacterComponents.h"
#include "game/shop/StageComponents.h"
#include "game/stages/CarAnimationController.h"
#include "game/stages/CargoCustomer.h"
#include "game/stages/Stage6Controller.h"
#include "game/stages/Stage7Controller.h"

namespace paw::game {

// Makes the variant stage controllers, the cargo customer and the car animation known to
// ComponentRegistry, tying each field name to a member. The shared stage and character
// registrations run first, then each type takes the common fields through a helper and chains its
// own after them. A static flag turns repeated calls into no-ops.
void RegisterStageVariantComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterStageComponents();
    RegisterCharacterComponents();

    auto six = ComponentRegistry::Register<Stage6Controller>("Stage6Controller");
    AddStageControllerFields(six)
        .Field("_CustomerOrderPoint", &Stage6Controller::_CustomerOrderPoint)
        .Field("_CasherOrderPoint", &Stage6Controller::_CasherOrderPoint)
        .Field("_QueuePointList", &Stage6Controller::_QueuePointList);
    auto seven = ComponentRegistry::Register<Stage7Controller>("Stage7Controller");
    // Stage7Controller differs from the common stage in behaviour alone, so it binds no field of
    // its own.
    AddStageControllerFields(seven);

    auto cargo = ComponentRegistry::Register<CargoCustomer>("CargoCustomer");
    // The common character fields go in first; the helper returns the registration so that
    // _CarAnimation can be chained on.
    AddCharacterFields(cargo).Field("_CarAnimation", &CargoCustomer::_CarAnimation);
    ComponentRegistry::Register<CarAnimationController>("CarAnimationController")
        .Field("_MainRenderer", &CarAnimationController::_MainRenderer)
        .Field("_AnimatorColor", &CarAnimationController::_AnimatorColor)
        .Field("_AnimatorLine", &CarAnimationController::_AnimatorLine)
        .Field("_ListColor", &CarAnimationController::_ListColor)
        .Field("_FigureRenderer", &CarAnimationController::_FigureRenderer);
}

}  // namespace paw::game
