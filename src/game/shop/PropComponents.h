// The stage props' component types, registered for templates.
#pragma once

namespace paw::game {

/// Registers ProductController, CoinTipController, AddBoxController, CoinAction and the surface
/// markers TipPointRenderConfig and ProductDeliveryPointRenderConfig with their fields, and the
/// names of ProductType (idempotent). Call before the "Product", "Coin" and "AddBox" templates load.
void RegisterPropComponents();

}  // namespace paw::game
