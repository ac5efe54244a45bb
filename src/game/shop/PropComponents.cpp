// Registration of the stage props' components.
#include "game/shop/PropComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SkeletonData.h"
#include "game/core/EnumNames.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/CoinAction.h"
#include "game/shop/CoinTipController.h"
#include "game/shop/ProductController.h"
#include "game/shop/ProductDeliveryPointRenderConfig.h"
#include "game/shop/SalePop.h"
#include "game/shop/TipPointRenderConfig.h"

namespace paw::game {

// Describes the stage props to the component registry, so that templates can set their members by
// name. The quoted strings are the names templates use, so changing one means changing the
// templates too. The product names are filled in along the way, and a static flag turns later
// calls into no-ops.
void RegisterPropComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterEngineComponents();

    // Templates name products as the enumeration's members are named.
    auto& productNames = detail::EnumNames<ProductType>::table;
    // Cleared first, so the table ends up with exactly the entries of EnumTraits and no
    // duplicates.
    productNames.clear();
    for (const auto& entry : EnumTraits<ProductType>::Entries()) productNames.emplace_back(entry.name, entry.value);

    ComponentRegistry::Register<ProductController>("ProductController")
        .Field("productRenderer", &ProductController::productRenderer)
        .Field("costText", &ProductController::costText)
        .Field("_TxtCoinPosition", &ProductController::_TxtCoinPosition)
        .Field("_Follow", &ProductController::_Follow)
        .Field("_Offset", &ProductController::_Offset)
        .Field("_Type", &ProductController::_Type)
        .Field("_Cost", &ProductController::_Cost);

    // The label is wired before the total, so a total written in the template shows at once.
    ComponentRegistry::Register<SalePop>("SalePop")
        .Field("amountText", &SalePop::amountText)
        .Field("coin", &SalePop::coin);
    // tipTotal goes through SetTipTotal because a plain field write would change the amount and
    // leave the old label text.
    ComponentRegistry::Register<CoinTipController>("CoinTipController")
        .Field("tipText", &CoinTipController::tipText)
        .Field("_MainRender", &CoinTipController::_MainRender)
        .Field("_Shadow", &CoinTipController::_Shadow)
        .Field("_CoinCollectFx", &CoinTipController::_CoinCollectFx)
        .Setter("tipTotal", [](CoinTipController& c, double total) { c.SetTipTotal(total); });

    // The order of dataAsset matters: SetData picks index 0 for a character and 1 otherwise. A
    // canOpen from the template holds until SetData overwrites it, and an empty skeleton is looked
    // up in OnCreate.
    ComponentRegistry::Register<AddBoxController>("AddBoxController")
        .Field("dataAsset", &AddBoxController::dataAsset)
        .Field("skeleton", &AddBoxController::skeleton)
        .Field("canOpen", &AddBoxController::canOpen);

    // Just the tunable values; Action sets the running state. A _TimeMax of zero or less ends the
    // pop on its first frame.
    ComponentRegistry::Register<CoinAction>("CoinAction")
        .Field("_TimeMax", &CoinAction::_TimeMax)
        .Field("_MaxY", &CoinAction::_MaxY);

    ComponentRegistry::Register<TipPointRenderConfig>("TipPointRenderConfig")
        .Field("_Surface", &TipPointRenderConfig::_Surface);
    ComponentRegistry::Register<ProductDeliveryPointRenderConfig>("ProductDeliveryPointRenderConfig")
        .Field("_Surface", &TipPointRenderConfig::_Surface);
}

}  // namespace paw::game
