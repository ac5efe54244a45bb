// Registration of the stage's components and the templates' names for its slot records.
#include "game/shop/StageComponents.h"

#include <tuple>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRecords.h"
#include "engine/render/SortingLayers.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/FitScreenBackGround.h"
#include "game/ui/ProductCanvas.h"

namespace paw::game {

// The order decides what covers what: customers are drawn over staff, effects over both, and the
// interface over everything else.
void SetShopSortingLayers() {
    SortingLayers::Set({"Background", "Default", "EmployeeRender", "CustomerRender", "Effect", "UI"});
}

void RegisterStageComponents() {
    // The flag lasts as long as the process, so a repeated call returns before it registers any
    // name a second time.
    static bool registered = false;
    if (registered) return;
    registered = true;

    ComponentRegistry::Register<StageManager>("StageManager");
    // The registration is kept in a variable so that the shared field list can be added to it; a
    // variant controller can pass its own registration to the same function.
    auto stage = ComponentRegistry::Register<StageController>("StageController");
    AddStageControllerFields(stage);

    // The strings are the names templates use, so renaming a member here must leave its string
    // unchanged.
    ComponentRegistry::Register<ProductCanvas>("ProductCanvas")
        .Field("arrowIcon", &ProductCanvas::arrowIcon)
        .Field("productIcon", &ProductCanvas::productIcon)
        .Field("box", &ProductCanvas::box)
        .Field("nameText", &ProductCanvas::nameText)
        .Field("emptyBoxColor", &ProductCanvas::emptyBoxColor)
        .Field("boxColor", &ProductCanvas::boxColor);
    ComponentRegistry::Register<FitScreenBackGround>("FitScreenBackGround");
    ComponentRegistry::Register<CameraManager>("CameraManager");
}

}  // namespace paw::game
