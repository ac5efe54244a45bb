// CosmeticMergeResult: what a merge made — the new item on its rarity's box with its rarity, icon,
// quality and level, the kind's name, the income it brings, the ability its rarity tier adds
// (from Rare up) and the diamonds its parts' levels gave back. Continue (or the shade) closes it.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/data/CosmeticData.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIButton.h"

namespace paw::game {

class CosmeticMergeResult final : public BaseUI {
public:
    static constexpr const char* kTitle = "Merged!";
    static constexpr const char* kButtonText = "Continue";
    static constexpr int kQualityDots = 4;

    Ref<UiImage> imgRarityBox;
    Ref<UiText> txtRarity, txtName;
    Ref<UiImage> imgRarityIcon, imgQuality, imgIcon;
    Ref<UiText> txtLevel;
    std::vector<Ref<SceneObject>> dots;
    /// The income at level 1, "7%", after its caption.
    Ref<UiText> txtRevenue;
    /// The ability the rarity's tier adds: its line background and its text.
    Ref<SceneObject> newAbilObj;
    Ref<UiImage> imgNewAbil;
    Ref<UiText> txtNewAbil;
    /// The diamonds given back, an integer; its line shows only when there are some.
    Ref<UiText> txtRefund;
    /// "CloseBtn".
    Ref<UIButton> closeBtn;

    /// Builds the panel, hidden, under `parent` (a full-screen object).
    static CosmeticMergeResult& Build(SceneObject& parent);
    /// Shows `item`, just made by a merge that gave back `refund` diamonds.
    void Show(const CosmeticData& item, int32_t refund);

private:
    void Close();

    /// Kinds already reported missing from the table, so each is logged once.
    std::set<int32_t> reportedKinds_;
};

}  // namespace paw::game
