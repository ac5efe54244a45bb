// ProductLabel: links a product of the stage to its label on the shop floor.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace paw::game {

class ProductCanvas;

struct ProductLabel {
    ProductType productType = ProductType::None;
    Ref<ProductCanvas> productCanvas;
};

}  // namespace paw::game
