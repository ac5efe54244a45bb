// The collection screen's merge: asked, done, then shown.
#include "engine/core/SceneObject.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/CosmeticUI.h"

namespace paw::game {

void CosmeticUI::OnCombineConfirm() {
    if (!mainData || !food1Data || !food2Data) return;
    const int32_t refund = mainData->TotalUpgradeCost + food1Data->TotalUpgradeCost + food2Data->TotalUpgradeCost;
    Combine(refund);
}

void CosmeticUI::Combine(int32_t refund) {
    (void)refund;
    if (!mainData || !food1Data || !food2Data) return;
    if (CosmeticManager* manager = CosmeticManager::Existing()) manager->MergeCosmetic(*mainData, *food1Data, *food2Data);
    OpenPopup(true);
}

}  // namespace paw::game
