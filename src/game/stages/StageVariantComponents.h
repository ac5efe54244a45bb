// Registration of the variant stage controllers.
#pragma once

namespace paw::game {

void RegisterStageVariantComponents();

}  // namespace paw::game
