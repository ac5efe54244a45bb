// CosmeticMergeConfirm: the question before a merge — the main item and its two copies side by
// side, an arrow down to the item they become, and the diamonds spent on their levels that come
// back. Merge hands the refund to the collection's action; Cancel (or the shade) changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UiText.h"
#include "game/core/data/CosmeticData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CosmeticItemUI.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class CosmeticMergeConfirm final : public BaseUI {
public:
    static constexpr const char* kTitle = "Merge these items?";
    static constexpr const char* kRefundCaption = "Diamonds spent on their levels come back:";

    Ref<CosmeticItemUI> mainCosmeticItem, foodCosmetic1Item, foodCosmetic2Item, resultCosmeticItem;
    /// The refund's amount, an integer; its line shows only when there is something to refund.
    Ref<UiText> txtRefund;
    /// The result's rarity in its colour ("Epic+1"), under the result's tile.
    Ref<UiText> txtResultRarity;
    /// "CancelBtn" and "ConfirmBtn".
    Ref<UIButton> btnCancel, btnConfirm;
    std::function<void(int32_t refund)> callback;
    /// The diamonds the merge refunds: the three items' level-up costs.
    int32_t resetValue = 0;

    /// Builds the panel, hidden, under `parent` (a full-screen object).
    static CosmeticMergeConfirm& Build(SceneObject& parent);
    /// Asks whether to merge `main` with `food1` and `food2` into `result`; Merge calls
    /// `combineCallback` once with the refund.
    void Show(const CosmeticData& main, const CosmeticData& food1, const CosmeticData& food2,
              const CosmeticData& result, std::function<void(int32_t)> combineCallback);

    /// What merging the three items refunds: the sum of their TotalUpgradeCost.
    static int32_t RefundOf(const CosmeticData& main, const CosmeticData& food1, const CosmeticData& food2);
    /// A rarity with its quality level when above 0: "Epic+2", "Rare".
    static std::string RarityText(CosmeticRarity rarity, int32_t qualityLevel);

private:
    void Cancel();
    void Confirm();
};

}  // namespace paw::game
