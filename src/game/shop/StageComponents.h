// Registration of the stage's components: the controller with its slot records, the product
// labels, the background fit and the camera.
#pragma once

namespace paw::game {

/// The sorting layers of a shop, back to front.
void SetShopSortingLayers();
void RegisterStageComponents();

}  // namespace paw::game
