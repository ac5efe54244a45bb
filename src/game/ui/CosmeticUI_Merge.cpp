// The collection screen's merge: asked, done, then shown.
#include "engine/core/SceneObject.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/ui/CosmeticMergeConfirm.h"
#include "game/ui/CosmeticMergeResult.h"
#include "game/ui/CosmeticUI.h"

namespace paw::game {

void CosmeticUI::OnCombineConfirm() {
    if (!mainData || !food1Data || !food2Data) return;
    CosmeticMergeConfirm* confirm = mergeConfirm.Get();
    if (!confirm) return Combine(CosmeticMergeConfirm::RefundOf(*mainData, *food1Data, *food2Data));
    Ref<CosmeticUI> self(this);
    confirm->Show(*mainData, *food1Data, *food2Data, CosmeticManager::GetMergeCosmetic(*mainData),
                  [self](int32_t refund) {
                      if (self) self->Combine(refund);
                  });
}

void CosmeticUI::Combine(int32_t refund) {
    if (!mainData || !food1Data || !food2Data) return;
    const CosmeticData main = *mainData, food1 = *food1Data, food2 = *food2Data;
    const CosmeticData expected = CosmeticManager::GetMergeCosmetic(main);
    if (CosmeticManager* manager = CosmeticManager::Existing()) manager->MergeCosmetic(main, food1, food2);
    // The result is shown only for a merge that happened: the item kept is now the next step and
    // the two others are gone.
    const std::optional<CosmeticData> merged = Owned(main.Id);
    const bool done = merged && merged->Rarity == expected.Rarity && merged->QualityLevel == expected.QualityLevel &&
                      !Owned(food1.Id) && !Owned(food2.Id);
    OpenPopup(true);
    if (done)
        if (CosmeticMergeResult* result = mergeResult.Get()) result->Show(*merged, refund);
}

}  // namespace paw::game
