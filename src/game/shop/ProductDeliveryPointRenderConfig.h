// ProductDeliveryPointRenderConfig: marks a delivery table's product point with the table's surface.
#pragma once

#include "game/shop/TipPointRenderConfig.h"

namespace paw::game {

/// A unit put down at the point is drawn just above the table (ProductController::SetOverLap).
class ProductDeliveryPointRenderConfig final : public TipPointRenderConfig {};

}  // namespace paw::game
